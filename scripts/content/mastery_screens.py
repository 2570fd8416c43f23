# Writes the mastery screen: the popup with its table of masteries, the training panel
# (bench, bars, price, stat preview), the rune tabs and grid; the mastery item; the rune
# grid's row; and the training's success popup.
# Run from the repository root.
import json, os
D='data/templates/GUIPrefabs/Mastery'
def obj(name, pos=None, comps=None, children=None, active=None, scale=None):
    o={"name":name,"layer":"UI"}
    if pos is not None: o["position"]=[pos[0],pos[1],0]
    if scale is not None: o["scale"]=[scale,scale,1]
    if active is not None: o["active"]=active
    o["components"]=comps or []
    if children: o["children"]=children
    return o
def sprite(name,w,h,depth,atlas="AtlasElement",**kw):
    c={"type":"Sprite","atlas":atlas,"sprite":name,"width":w,"height":h,"depth":depth}; c.update(kw); return c
def label(text,size,w,h,depth,**kw):
    c={"type":"Label","text":text,"fontSize":size,"width":w,"height":h,"depth":depth,"color":"F9FAFB"}; c.update(kw); return c
def caption(key,size,w,h,depth,**kw):
    return [label("",size,w,h,depth,**kw),{"type":"LocalizedLabel","key":key}]
def touch(): return {"type":"TouchArea","resizeToWidget":True}
def button(name,pos,textKey,w=150,h=44,depth=14,color="B45309"):
    return obj(name,pos,[sprite("button_normal",w,h,depth,color=color,spriteType="Sliced"),touch(),{"type":"Button","pressedScale":0.95}],
               [obj("Label",None,caption(textKey,18,w-12,h-8,depth+1,bold=True,overflow="ShrinkContent"))])
# Marks the element for the tutorial's pointers.
def anchor(o,kind):
    o["components"].append({"type":"TutAnchorView","kind":kind}); return o
def bar(name,w,depth,color):
    return obj(name,(0,0),[{"type":"Widget","width":w,"height":16},{"type":"ProgressBar","value":0,"foreground":"Fill"}],
               [obj("Fill",(-w/2,0),[sprite("white",w,16,depth,color=color,pivot="Left")])])
def bars(pos,w,depth):
    return obj("Bars",pos,[],[obj("Track",(-w/2,0),[sprite("white",w,16,depth,color="374151",pivot="Left")]),
                              bar("Extra",w,depth+1,"60A5FA"),bar("Plain",w,depth+2,"A2CB27")])
def write(name, o):
    with open(os.path.join(D,name+'.json'),'w') as f: json.dump(o,f,indent=1); f.write('\n')

# One mastery of the table.
item=obj("MasteryItemView",None,
  [{"type":"MasteryItemView","sp_icon":"Icon","lb_level":"Info/Level","lb_statName":"Info/StatName","lb_statValue":"Info/StatValue",
    "lb_name":"Name","icon_notify":"Notify","wg_info":"Info","wg_comingSoon":"ComingSoon","wg_select":"Select","btn_select":"Button"},
   {"type":"Widget","width":270,"height":118}],
  [obj("Back",None,[sprite("panel_bg",270,118,12,spriteType="Sliced",color="374151")]),
   obj("Icon",(-92,8),[sprite("icon_mastery_1",76,76,13,atlas="IconAtlas")]),
   obj("Name",(-92,-44),[label("",15,90,24,14,bold=True,overflow="ShrinkContent")]),
   obj("Info",(40,0),[],[
     obj("Level",(0,32),[label("",20,170,28,14,color="F1AD4D",bold=True)]),
     obj("StatName",(0,2),[label("",16,170,24,14,color="D1D5DB",overflow="ShrinkContent")]),
     obj("StatValue",(0,-28),[label("",20,170,28,14,color="A2CB27",bold=True)])]),
   obj("ComingSoon",(40,0),caption("COMING_SOON",18,170,30,14,color="9CA3AF"),active=False),
   obj("Notify",(120,44),[sprite("notify_dot",16,16,15,atlas="WinScreens")],active=False),
   obj("Select",None,[sprite("white",274,122,16,color="F1AD4D60")],active=False),
   obj("Button",None,[{"type":"Widget","width":270,"height":118},touch()])])
write("MasteryItemView", item)

# The rune grid's row: five cells.
write("MasteryInventoryRowView", obj("MasteryInventoryRowView",None,
  [{"type":"Widget","width":650,"height":120,"pivot":"TopLeft"},
   {"type":"Table","columns":5,"paddingX":3,"paddingY":0,"pivot":"TopLeft"},{"type":"MasteryPopupInventoryRowView"}]))

def tab(name,x):
    return obj(name,(x,0),[sprite("white",126,46,14,color="374151"),touch(),
                           {"type":"RuneInventoryTabView","toggle":"Toggle","wg_active":"Active","lb_tab":"Idle"}],
               [obj("Toggle",None,[{"type":"Toggle","group":3}]),
                obj("Active",None,[sprite("white",126,46,15,color="B45309")],[obj("Label",None,[label("",17,118,38,16,bold=True)])]),
                obj("Idle",None,[label("",17,118,38,16,color="D1D5DB")])])

table=obj("Table",(-340,10),
  [{"type":"MasterTableView","table":"Grid","lb_totalLevel":"Total"}],
  [obj("Back",None,[sprite("white",580,600,10,color="1F2937")]),
   obj("Total",(0,270),[label("",24,540,36,12,color="F1AD4D",bold=True)]),
   obj("Grid",(-275,235),[{"type":"Widget","width":550,"height":490,"pivot":"TopLeft"},
                          {"type":"Table","columns":2,"paddingX":5,"paddingY":4,"pivot":"TopLeft"}])])

def statRow(name,pos):
    return obj(name,pos,[{"type":"AwakenStatRowView","lb_type":"Type","lb_before":"Before","lb_after":"After","sp_dot":"Dot"},
                         {"type":"Widget","width":500,"height":28}],
               [obj("Dot",(-190,0),[sprite("white",8,8,13,color="B8B1A6")]),
                obj("Type",(-189,0),[label("",18,220,28,13,alignment="Left",pivot="Left")]),
                obj("Before",(90,0),[label("",18,90,28,13,alignment="Right",pivot="Right")]),
                obj("Arrow",(120,0),[label(">",18,24,28,13,color="F1AD4D")]),
                obj("After",(140,0),[label("",18,90,28,13,alignment="Left",pivot="Left")])])

training=obj("Training",(-340,10),
  [{"type":"TrainMasteryContainer","materialContainer":"Bench","startContainer":"Stat","btn_close":"Close"}],
  [obj("Back",None,[sprite("white",580,600,10,color="1F2937")]),
   obj("Bench",(0,90),
     [{"type":"TrainMasteryMaterialContainer","lb_name":"Name","sp_icon":"Icon","lbDesc":"Description","lb_lv":"Level",
       "lb_percent":"Percent","ProgressBar":"Bars/Plain","ExtraProgressBar":"Bars/Extra","lb_materialCount":"Count",
       "lb_price":"Price/Value","table_price":"Price","btn_train":"Train","grid":"Strip"}],
     [obj("Icon",(-220,150),[sprite("icon_mastery_1",90,90,12,atlas="IconAtlas")]),
      obj("Name",(-30,180),[label("",24,300,34,12,bold=True,alignment="Left",pivot="Left",color="F1AD4D")],),
      obj("Level",(-30,140),[label("",22,120,30,12,alignment="Left",pivot="Left",color="FFFFFF")]),
      obj("Percent",(250,140),[label("",18,120,30,12,alignment="Right",pivot="Right")]),
      bars((110,110),280,11),
      obj("Description",(110,84),[label("",14,300,24,12,color="B8B1A6")]),
      obj("Strip",(-205,50),[{"type":"Table","columns":6,"paddingX":0,"paddingY":0,"pivot":"TopLeft"}],scale=0.7),
      obj("Count",(-200,-60),[label("0/20",18,100,30,12,color="FDE68A")]),
      obj("Price",(-90,-60),[{"type":"Table","columns":0,"paddingX":6}],
          [obj("Soul",None,[sprite("icon_item_Soul",30,30,12,atlas="WinScreens")]),
           obj("Value",None,[label("0",18,110,30,12,alignment="Left",pivot="Left")])]),
      anchor(button("Train",(180,-60),"BTN_TRAIN_MASTERY",w=160,h=48,color="2F855A"),"BTN_TRAIN_MASTERY")]),
   obj("Stat",(0,-150),[{"type":"TrainMasteryStartContainer","statRow":"Row"}],
     [obj("Title",(0,50),caption("MASTERY_STAT_PREVIEW",18,400,28,12,color="D1D5DB")),statRow("Row",(0,0))]),
   button("Close",(230,265),"BTN_CLOSE",w=96,h=40,color="B91C1C")],active=False)

inventory=obj("Inventory",(300,-40),
  [{"type":"Widget","width":660,"height":560},{"type":"MasteryPopupInventoryView","inventoryRect":"Rect"}],
  [obj("Rect",(0,0),[sprite("white",660,540,10,color="111827")]),
   obj("Scroll",(0,0),[{"type":"Panel","depth":42,"clipping":"SoftClip","clipRegion":[-325,-265,650,530]},
                       {"type":"Widget","width":650,"height":530},{"type":"ScrollView"},touch()],
       [obj("Content",(-322,262),[{"type":"InventoryRowWrapContent","itemSize":130}])])])

shortcut=obj("ShortCut",(300,-40),[{"type":"ShortCutFindItem","container":"Box","lb_shortCut":"Box/Message","btn_shortCut":"Box/Go"}],
  [obj("Box",None,[{"type":"Widget","width":560,"height":200}],
     [obj("Message",(0,30),[label("",20,520,60,50,color="D1D5DB")]),
      obj("Go",(0,-40),[sprite("button_normal",180,48,50,color="B45309",spriteType="Sliced"),touch(),{"type":"Button"}],
          [obj("Label",None,[label("",18,170,40,51,bold=True)])])])])

popup=obj("MasteryPopup",None,
  [{"type":"MasteryPopup","inventoryView":"Inventory","tableView":"Table","trainContainer":"Training",
    "resourcesContainer":"ResourcesContainer","shortCutFindItem":"ShortCut",
    "tabViews":["Tabs/Offense","Tabs/Defense","Tabs/Survival","Tabs/Tactic"]},
   {"type":"Widget","width":1280,"height":720},{"type":"Panel","depth":40}],
  [obj("Mask",None,[sprite("white",1280,720,0,color="0B1320"),touch()]),
   obj("ResourcesContainer",(0,320),[{"type":"Widget","width":1280,"height":80}]),
   table,training,
   obj("Tabs",(300,260),[],[tab("Offense",-195),tab("Defense",-65),
                            tab("Survival",65),tab("Tactic",195)]),
   inventory,shortcut])
write("MasteryPopup", popup)

success=obj("TrainMasterySuccessPopup",None,
  [{"type":"TrainMasterySuccessPopup","btnClick":"Mask","mas":"Pane/Ok","btn_close":"Pane/Close","lb_lv":"Pane/Level",
    "lb_percent":"Pane/Percent","ProgressBar":"Pane/Bars/Plain","statTable":"Pane/Stats","lb_name":"Pane/Name",
    "sp_icon":"Pane/Icon","light":"Light","info":"Pane"},
   {"type":"Widget","width":1280,"height":720},{"type":"Panel","depth":60}],
  [obj("Mask",None,[sprite("white",1280,720,0,color="000000D0"),touch()]),
   obj("Light",None,[sprite("white",640,640,1,color="F1AD4D30"),
                     {"type":"TweenScale","from":[0.3,0.3,1],"to":[1,1,1],"duration":0.4,"enabled":False}]),
   obj("Pane",None,[sprite("white",520,420,2,color="1F2937"),{"type":"TweenScale","from":[0.6,0.6,1],"to":[1,1,1],"duration":0.25,"enabled":False}],
     [obj("Title",(-20,170),caption("TRAIN_MASTERY_SUCCESS",30,380,44,3,color="F1AD4D",bold=True,overflow="ShrinkContent")),
      obj("Icon",(0,90),[sprite("icon_mastery_1",96,96,3,atlas="IconAtlas")]),
      obj("Name",(0,28),[label("",22,400,32,3,bold=True)]),
      obj("Level",(-200,-10),[label("",20,120,30,3,alignment="Left",pivot="Left",color="F1AD4D")]),
      obj("Percent",(200,-10),[label("",18,140,30,3,alignment="Right",pivot="Right")]),
      obj("Bars",(0,-40),[],[obj("Track",(-200,0),[sprite("white",400,16,3,color="374151",pivot="Left")]),bar("Plain",400,4,"A2CB27")]),
      obj("Stats",(0,-76),[{"type":"Widget","width":440,"height":30},{"type":"Table","columns":1,"paddingY":0,"pivot":"Top"}]),
      button("Ok",(0,-160),"BTN_OK",w=160,h=48,depth=5,color="2F855A"),
      button("Close",(220,170),"BTN_CLOSE_MARK",w=56,h=44,depth=5,color="B91C1C")])])
write("TrainMasterySuccessPopup", success)
