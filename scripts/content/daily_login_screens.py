# Writes the daily login's templates: the 28-day calendar with its day and
# weekend tiles, the video rows' popup, and their texts in English and French.
# Run from the repository root.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_parts import obj, box, label, caption, touch, button, writer, write_texts
G='data/templates/GUIPrefabs/DailyLogin'
write=writer(G)

TILE_W,TILE_H=122,118
def tile(kind,day,pos,weekend):
    colour="7C2D12" if weekend else "334155"
    return obj("Day%d"%day,pos,
      [{"type":kind,"sp_icon":"Icon","lb_day":"Day","lb_name":"Name","wg_claimed":"Claimed","wg_canClaim":"CanClaim",
        "wg_now":"Now","wg_today":"Today"},
       {"type":"Widget","width":TILE_W,"height":TILE_H}],
      [obj("Background",None,[box(TILE_W,TILE_H,42,colour)]),
       obj("Today",None,[box(TILE_W+8,TILE_H+8,41,"FACC15")],active=False),
       obj("Day",(-44,44),[label("",16,32,22,45,"E5E7EB")]),
       obj("Icon",(0,5),[box(64,64,44,"FFFFFF","icon_item_Soul","WinScreens"),{"type":"Widget","width":64,"height":64}]),
       obj("Name",(0,-42),[label("",14,TILE_W-8,24,45)]),
       obj("Now",(0,0),[box(TILE_W,TILE_H,46,"FFFFFF30")],active=False),
       obj("CanClaim",None,[box(TILE_W,TILE_H,47,"22C55E30"),touch(),{"type":"Button","pressedScale":0.97}],active=False),
       obj("Claimed",None,[box(TILE_W,TILE_H,48,"000000A0")],
           [obj("Tick",(0,0),caption("CLAIMED",18,TILE_W-10,30,49,bold=True,color="86EFAC"))],active=False)])

def position(index):
    col,row=index%7,index//7
    return (-396+col*132, 175-row*126)

days=[];weekends=[]
for index in range(28):
    day=index+1
    if index%7==6: weekends.append(tile("DailyLoginWeekendView",day,position(index),True))
    else: days.append(tile("DailyLoginDayView",day,position(index),False))

write('DailyLoginPopup',obj("DailyLoginPopup",None,
  [{"type":"DailyLoginPopup","btn_close":"Panel/Close","btn_bonus":"Panel/Bonus","lb_bonus":"Panel/Bonus/Label",
    "lb_countdown":"Panel/Countdown","dayTable":"Panel/Days","weekendTable":"Panel/Weekends","smoothTween":True},
   {"type":"Widget","width":1280,"height":720},{"type":"Panel","depth":40}],
  [obj("Mask",(0,0),[box(1280,720,0,"00000099"),touch()]),
   obj("Panel",(0,0),[box(1000,680,1,"1F2937")],
     [obj("Title",(0,300),caption("DAILY_LOGIN_TITLE",26,600,40,2,color="FDE68A")),
      button("Close",(470,310),44,44,2,"991B1B",[obj("Label",None,[label("X",18,34,36,3)])]),
      obj("Days",(0,0),[],days),
      obj("Weekends",(0,0),[],weekends),
      obj("Countdown",(-230,-290),[label("",18,420,32,2,"E5E7EB")]),
      button("Bonus",(270,-290),220,52,2,"B45309",[obj("Label",None,[label("",18,210,44,3,bold=True)])])])]))

def reward_item(n,x):
    return obj("Item%d"%n,(x,0),
      [{"type":"DailyRewardItemView","sp_icon":"Icon","lb_name":"Name","wg_claimMark":"Waiting","wg_tick":"Tick"},
       {"type":"Widget","width":110,"height":110}],
      [obj("Background",None,[box(110,110,42,"334155")]),
       obj("Icon",(0,4),[box(56,56,43,"FFFFFF","icon_item_Soul","WinScreens"),{"type":"Widget","width":56,"height":56}]),
       obj("Name",(0,-40),[label("",14,104,22,44)]),
       obj("Waiting",None,[box(110,110,45,"00000080")],active=False),
       obj("Tick",(36,36),[box(26,26,46,"22C55E","objective_done")],active=False)])

def row(n,y):
    return obj("Row%d"%n,(0,y),
      [{"type":"DailyVideoRewardRowView","lb_title":"Title","lb_watch":"Watch/Label","sp_watch":"Watch/Icon","btn_watch":"Watch",
        "items":["Items/Item1","Items/Item2"]},{"type":"Widget","width":760,"height":140}],
      [obj("Background",None,[box(760,140,41,"111827")]),
       obj("Title",(-290,0),[label("VIDEO %d"%n,20,150,40,42,bold=True)]),
       obj("Items",(-40,0),[],[reward_item(1,-60),reward_item(2,60)]),
       button("Watch",(250,0),200,60,42,"1D4ED8",
         [obj("Icon",(-70,0),[box(36,36,43,"FFFFFF","ads_icon")]),
          obj("Label",(20,0),[label("",18,130,44,43,bold=True)])])])

write('DailyRewardPopup',obj("DailyRewardPopup",None,
  [{"type":"DailyRewardPopup","btn_close":"Panel/Close","row1":"Panel/Row1","row2":"Panel/Row2","row3":"Panel/Row3","smoothTween":True},
   {"type":"Widget","width":1280,"height":720},{"type":"Panel","depth":40}],
  [obj("Mask",(0,0),[box(1280,720,0,"00000099"),touch()]),
   obj("Panel",(0,0),[box(820,600,1,"1F2937")],
     [obj("Title",(0,260),caption("DAILY_REWARD_TITLE",26,600,40,2,color="FDE68A")),
      button("Close",(380,260),44,44,2,"991B1B",[obj("Label",None,[label("X",18,34,36,3)])]),
      row(1,150),row(2,0),row(3,-150)])]))

# The texts, in their own block of each language file.
TEXTS={
  "DAILY_LOGIN_TITLE":("Daily login","Connexion du jour"),
  "DAILY_REWARD_TITLE":("Daily rewards","Récompenses du jour"),
  "REWARD":("REWARD","RÉCOMPENSE"),
  "TIME_NEXT_DAY":("Next day in","Jour suivant dans"),
  "DAILYLOGIN_WATCH_ADS_BONUS_REWARD":("Watch a video to receive this reward?","Regarder une vidéo pour recevoir cette récompense ?"),
  "CLAIMED":("Claimed","Reçu"),
  "WATCH_ADS":("Watch","Regarder"),
  "NOTIFICATION__CORE_LOOP__FULL_STAMINA_TITLE":("Stamina full","Endurance au maximum"),
  "NOTIFICATION__CORE_LOOP__FULL_STAMINA_MESSAGE":("Your stamina is full: the dungeons are waiting.","Votre endurance est au maximum : les donjons vous attendent."),
  "NOTIFICATION__CORE_LOOP__DAILY_GIFT_TITLE":("Daily gift","Cadeau du jour"),
  "NOTIFICATION__CORE_LOOP__DAILY_GIFT_MESSAGE":("A new login gift is waiting for you.","Un nouveau cadeau de connexion vous attend."),
  "NOTIFICATION__CORE_LOOP__UNUSED_SKILL_POINTS_TITLE":("Skill points","Points de compétence"),
  "NOTIFICATION__CORE_LOOP__UNUSED_SKILL_POINTS_MESSAGE":("You have skill points to spend.","Vous avez des points de compétence à dépenser."),
  "NOTIFICATION__SHOP_AND_IAP__REFRESHED_VENDOR_SHOP_TITLE":("New offers","Nouvelles offres"),
  "NOTIFICATION__SHOP_AND_IAP__REFRESHED_VENDOR_SHOP_MESSAGE":("The vendor has new wares.","Le marchand a de nouveaux articles."),
  "NOTIFICATION__SHOP_AND_IAP__FULL_VIDEO_POINT_TITLE":("Video points full","Points vidéo au maximum"),
  "NOTIFICATION__SHOP_AND_IAP__FULL_VIDEO_POINT_MESSAGE":("Your video points are full.","Vos points vidéo sont au maximum."),
  "NOTIFICATION__FEATURE__DAILY_QUEST_TITLE":("Daily quests","Quêtes du jour"),
  "NOTIFICATION__FEATURE__DAILY_QUEST_MESSAGE":("New daily quests are here.","De nouvelles quêtes du jour sont là."),
}
BEGIN,END="# Daily login","# End of the daily login"
write_texts(TEXTS,BEGIN,END)
