# Writes the win screens' templates: the win popup and its sections, the modes' button
# rows, the star rule row, the double-reward popup and the generic item cell.
# Run from the repository root.
import json, os
D='data/templates/GUIPrefabs'
def obj(name, pos=None, comps=None, children=None, active=None):
    o={"name":name,"layer":"UI"}
    if pos is not None: o["position"]=[pos[0],pos[1],0]
    if active is not None: o["active"]=active
    o["components"]=comps or []
    if children: o["children"]=children
    return o
def sprite(name,w,h,depth,atlas="WinScreens",**kw):
    c={"type":"Sprite","atlas":atlas,"sprite":name,"width":w,"height":h,"depth":depth}; c.update(kw); return c
def label(text,size,w,h,depth,**kw):
    c={"type":"Label","text":text,"fontSize":size,"width":w,"height":h,"depth":depth}; c.update(kw); return c
def caption(key,size,w,h,depth,**kw):
    return [label("",size,w,h,depth,**kw),{"type":"LocalizedLabel","key":key}]
def button(name,pos,textKey,w=150,h=48,depth=12,sp="win_button"):
    return obj(name,pos,[sprite(sp,w,h,depth,spriteType="Sliced"),{"type":"TouchArea","resizeToWidget":True},{"type":"Button","pressedScale":0.95}],
               [obj("Label",None,caption(textKey,20,w-10,h-8,depth+1,bold=True,overflow="ShrinkContent"))])
def write(path,o):
    with open(os.path.join(D,path+'.json'),'w') as f: json.dump(o,f,indent=1); f.write('\n')

# One star rule row.
write('Dungeon/DungeonGetStarConditionView', obj("DungeonGetStarConditionView",None,
  [{"type":"Widget","width":420,"height":34,"pivot":"TopLeft"},
   {"type":"DungeonGetStarConditionView","sp_star":"Star","lb_desc":"Desc","colorUnComplete":"9CA3AF","colorComplete":"FCD34D"}],
  [obj("Star",(16,-17),[sprite("icon_star_dark",26,26,14)]),
   obj("Desc",(226,-17),[label("",18,380,30,14,alignment="Left")])]))

# The generic item cell.
parts={"sp_rarity":"Rarity","sp_icon":"Icon","lb_name":"Name","lb_quantity":"Quantity","lb_tier":"Tier/Label","wg_tier":"Tier",
       "wg_statDiff":"StatDiff","skillIcon0":"Skills/Skill0","skillIcon1":"Skills/Skill1","skillIcon2":"Skills/Skill2",
       "lb_leftTop":"LeftTop","lb_rightTop":"RightTop","table_rune":"Runes","icon_lock":"Lock","wg_inUse":"InUse","wg_select":"Select"}
corner=lambda name,pos: obj(name,pos,[label("",14,40,18,23,bold=True,outlineWidth=1,outlineColor="000000")])
write('Equipment/BaseInventoryItem', obj("BaseInventoryItem",None,
  [{"type":"Widget","width":96,"height":120,"pivot":"TopLeft"},{"type":"InventoryItemWidgets","parts":parts}],
  [obj("Rarity",(48,-48),[sprite("item_frame_COMMON",88,88,20,spriteType="Sliced")]),
   obj("Icon",(48,-48),[sprite("icon_item_Soul",64,64,21)]),
   obj("Quantity",(48,-80),[label("",16,84,20,23,bold=True,outlineWidth=1,outlineColor="000000")]),
   obj("Name",(48,-106),[label("",14,96,20,22)]),
   obj("Tier",(20,-18),[sprite("tier_badge",30,18,22)],[obj("Label",None,[label("",12,28,16,23,bold=True)])]),
   obj("StatDiff",(76,-18),[sprite("stat_up_badge",36,18,22)],[obj("Label",None,[label("",12,34,16,23,bold=True,color="34D399")])]),
   obj("Skills",(48,-64),[],[obj("Skill%d"%i,(-22+22*i,0),[sprite("skill_icon_frame",18,18,22)]) for i in range(3)]),
   corner("LeftTop",(24,-14)),corner("RightTop",(74,-84)),
   obj("Runes",(34,-84),[{"type":"Table","columns":2,"paddingX":2,"paddingY":0}],
     [obj("Rune%d"%i,None,[sprite("white",14,14,22,atlas="AtlasElement",color="A78BFA")]) for i in range(2)]),
   obj("Lock",(82,-62),[sprite("icon_lock",18,20,24,atlas="AtlasElement")],active=False),
   obj("InUse",(82,-16),[sprite("check_mark",22,22,24)],active=False),
   obj("Select",(48,-48),[sprite("white",96,96,25,atlas="AtlasElement",color="A2CB2760")],
     [obj("Tick",None,[label("\u2713",40,60,60,26,color="FFFFFF")])],active=False)]))

star=lambda i: obj("Star%d"%(i+1),(-90+90*i,0),[sprite("icon_star",64,64,13),{"type":"TweenScale","from":[1.6,1.6,1],"to":[1,1,1],"duration":0.25,"enabled":False}])
stars=obj("StarContainer",(0,250),
  [{"type":"DungeonWinStarContainer","stars":["Stars/Star1","Stars/Star2","Stars/Star3"],"DELAY":0.3,"table_starCondition":"Rules"}],
  [obj("Stars",None,[],[star(i) for i in range(3)]),
   obj("Rules",(-210,-50),[{"type":"Widget","width":420,"height":110,"pivot":"TopLeft"},{"type":"Table","columns":1,"paddingY":2}])])

info=obj("UserInfoContainer",(-320,40),
  [{"type":"DungeonWinUserInfoContainer","lb_level":"Level","lb_name":"Name","expBar":"ExpBar","expPercent":"ExpBar/Percent",
    "lb_battleTime":"Time/Value","lb_damageTaken":"Damage/Value","lb_soul":"Soul/Value","lb_soulBonus":"Soul/Bonus/Value",
    "soulBonusContainer":"Soul/Bonus","tweenLevelUp":"LevelUp","wg_doubleExp":"DoubleExp","TweenPosition":"LevelUp",
    "tweenBonusExpFromWatchVod":{"keys":[{"time":0,"value":0},{"time":1,"value":1}]}}],
  [obj("Name",(0,40),[label("",24,300,30,12,bold=True)]),
   obj("Level",(-100,6),[label("",20,120,26,12,alignment="Left")]),
   obj("DoubleExp",(120,6),[sprite("badge_double_exp",54,24,12)],[obj("Label",None,[label("x2 EXP",12,50,20,13,bold=True)])]),
   obj("ExpBar",(0,-24),[sprite("exp_bar_bg",300,18,11,spriteType="Sliced"),{"type":"ProgressBarTwoColor","firstMg":"Base","secondMg":"Bonus"}],
     [obj("Bonus",None,[sprite("exp_bar_bonus",296,14,12,spriteType="Filled",fillAmount=0)]),
      obj("Base",None,[sprite("exp_bar_base",296,14,13,spriteType="Filled",fillAmount=0)]),
      obj("Percent",None,[label("",14,120,18,14,bold=True)])]),
   obj("LevelUp",(0,70),caption("LEVEL_UP",26,240,32,15,bold=True,color="FCD34D",alpha=0)+[
     {"type":"TweenAlpha","from":1,"to":0,"duration":1.2,"enabled":False},
     {"type":"TweenPosition","from":[0,60,0],"to":[0,90,0],"duration":1.2,"enabled":False}]),
   obj("Time",(0,-60),caption("BATTLE_TIME",18,140,24,12,alignment="Left"),[obj("Value",(150,0),[label("",18,120,24,12,alignment="Right")])]),
   obj("Damage",(0,-90),caption("DAMAGE_TAKEN",18,140,24,12,alignment="Left"),[obj("Value",(150,0),[label("",18,120,24,12,alignment="Right")])]),
   obj("Soul",(0,-120),caption("ITEM_TYPE_SOUL",18,140,24,12,alignment="Left"),
     [obj("Value",(150,0),[label("",18,120,24,12,alignment="Right")]),
      obj("Bonus",(150,-24),[],[obj("Value",None,[label("",16,120,22,12,alignment="Right",color="34D399")])])])])

rewards=obj("DungeonWinRewardContainer",(-260,-130),
  [{"type":"DungeonWinRewardContainer","table":"Table","maxDisplay":5}],
  [obj("Title",(250,22),caption("REWARDS",18,200,24,12,bold=True)),
   obj("Table",None,[{"type":"Widget","width":520,"height":120,"pivot":"TopLeft"},{"type":"Table","paddingX":4}])])

def offer(name,pos,x2):
    comps=[sprite("win_offer",150,56,12,spriteType="Sliced"),{"type":"TouchArea","resizeToWidget":True},{"type":"Button","pressedScale":0.95}]
    if x2: comps.append({"type":"DungeonWinButtonX2","lb_multiple":"Label"})
    return comps
bonus=obj("DungeonWinBonusRewardContainer",(330,60),
  [{"type":"DungeonWinBonusRewardContainer","btn_exp":"Exp","btn_soul":"Soul","btn_equipment":"Equipment",
    "sp_icon":"Equipment/Icon","sp_quality":"Equipment/Quality","lb_name":"Equipment/Name","notify":"Notify"}],
  [obj("Title",(0,70),caption("WATCH_VIDEO_BONUS",18,260,24,12,bold=True)),
   obj("Exp",(0,30),offer("Exp",None,True),[obj("Label",None,[label("",18,140,24,13,bold=True)])]),
   obj("Soul",(0,-36),offer("Soul",None,True),[obj("Label",None,[label("",18,140,24,13,bold=True)])]),
   obj("Equipment",(0,-112),offer("Equipment",None,False),
     [obj("Quality",(-50,0),[sprite("item_frame_COMMON",44,44,13,spriteType="Sliced")]),
      obj("Icon",(-50,0),[sprite("icon_slot_WEAPON",36,36,14)]),
      obj("Name",(20,0),[label("",14,96,40,13,bold=True,maxLines=2)])]),
   obj("Notify",(70,52),[sprite("notify_dot",16,16,16)])])

# Marks the element for the tutorial's pointers.
def anchor(o,kind):
    o["components"].append({"type":"TutAnchorView","kind":kind}); return o
common=obj("CommonButtons",(-480,-262),[{"type":"Widget","width":570,"height":56,"pivot":"TopLeft"},{"type":"Table","paddingX":6}],
  [button("Lobby",None,"BTN_LOBBY",130),anchor(button("Skill",None,"BTN_SKILL",130),"BTN_SHOW_SKILL"),
   anchor(button("Inventory",None,"BTN_INVENTORY",130),"BTN_OPEN_INVENTORY"),anchor(button("Mastery",None,"BTN_MASTERY",130),"BTN_OPEN_MASTERY")])

write('Dungeon/DungeonWinPopup', obj("DungeonWinPopup",None,
  [{"type":"DungeonWinPopup","StarContainer":"StarContainer","UserInfoContainer":"UserInfoContainer",
    "DungeonWinRewardContainer":"DungeonWinRewardContainer","DungeonWinBonusRewardContainer":"DungeonWinBonusRewardContainer",
    "RatingPopUpView":"RatingPopUpView","btn_lobby":"CommonButtons/Lobby","btn_skill":"CommonButtons/Skill",
    "btn_inventory":"CommonButtons/Inventory","btn_mastery":"CommonButtons/Mastery","rightBottomButtonContainer":"RightBottom"}],
  [obj("Mask",None,[sprite("white",1280,720,9,atlas="AtlasElement",color="00000099"),{"type":"TouchArea","resizeToWidget":True}]),
   obj("Background",None,[sprite("win_panel",1000,640,10,spriteType="Sliced")]),
   obj("Title",(0,325),caption("VICTORY",34,400,44,12,bold=True,color="FCD34D",outlineWidth=2,outlineColor="78350F")),
   stars,info,rewards,bonus,common,
   obj("RightBottom",(110,-262),[{"type":"Widget","width":360,"height":56,"pivot":"TopLeft"}]),
   obj("RatingPopUpView",None,[],active=False)]))

row=lambda buttons: obj("Row",None,[{"type":"Widget","width":360,"height":56,"pivot":"TopLeft"},{"type":"Table","paddingX":6}],buttons)
write('Dungeon/AdventureWinButtonContainer', obj("AdventureWinButtonContainer",None,
  [{"type":"AdventureWinButtonContainer","btn_retry":"Row/Retry","btn_next":"Row/Next","btn_worldMap":"Row/WorldMap","table":"Row"}],
  [row([button("WorldMap",None,"BTN_GOTO_MAP",110),button("Retry",None,"BTN_RETRY",110),anchor(button("Next",None,"BTN_NEXT",110),"BTN_NEXT_DUNGEON")])]))
write('Dungeon/BloodyTowerWinButtonContainer', obj("BloodyTowerWinButtonContainer",None,
  [{"type":"BloodyTowerWinButtonContainer","btn_next":"Row/Next","btn_tower":"Row/Tower","table":"Row"}],
  [row([button("Tower",None,"BTN_TOWER",150),button("Next",None,"BTN_NEXT_FLOOR",150)])]))

write('Dungeon/DungeonWinBonusRewardPopup', obj("DungeonWinBonusRewardPopup",None,
  [{"type":"DungeonWinBonusRewardPopup","btn_close":"Close","btn_skip":"Skip","wg_activeSkip":"Skip/Check","btn_x2":"Claim",
    "tweenAlpha":"","table":"Rewards"},
   {"type":"Widget","width":1280,"height":720},
   {"type":"TweenAlpha","from":0,"to":1,"duration":0.3,"enabled":False}],
  [obj("Mask",None,[sprite("white",1280,720,9,atlas="AtlasElement",color="00000099"),{"type":"TouchArea","resizeToWidget":True}]),
   obj("Background",None,[sprite("win_panel",640,420,10,spriteType="Sliced")]),
   obj("Title",(0,170),caption("DOUBLE_REWARD_TITLE",28,480,36,12,bold=True,color="FCD34D")),
   obj("Rewards",(-250,90),[{"type":"Widget","width":500,"height":120,"pivot":"TopLeft"},{"type":"Table","paddingX":4}]),
   obj("Skip",(-164,-90),[{"type":"Widget","width":216,"height":28,"pivot":"Left","depth":12},{"type":"TouchArea","resizeToWidget":True},{"type":"Button"}],
     [obj("Box",(14,0),[sprite("check_box",28,28,12)]),obj("Check",(14,0),[sprite("check_mark",22,22,13)]),
      obj("Label",(124,0),caption("SKIP_FOR_TODAY",16,180,24,12,alignment="Left"))]),
   button("Claim",(0,-150),"BTN_CLAIM_X2",200,52),
   button("Close",(290,180),"BTN_CLOSE_MARK",44,44,12,"btn_close")]))
