# Writes the demon invasion's and the war event's templates (the main
# popup with its rank rows, the reward track with its rows and reward parts,
# the pass popup, the login calendar with its day rows, the war popup with
# its milestones), the lock's clips, the hub's badges on their buttons, and
# the texts in English and French. Run from the repository root.
import json, os
import sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_parts import obj, box, label, caption, touch, button, text_button, close_button, insert_badge
G='data/templates/GUIPrefabs/Event'
def popup(kind,fields,w,h,children,color="1F2937"):
    fields=dict(fields); fields["type"]=kind; fields["smoothTween"]=True
    return obj(kind if kind!="DemonRewardPopup" else "DemonInvasionRewardPopup",None,
      [fields,{"type":"Widget","width":1280,"height":720},{"type":"Panel","depth":40}],
      [obj("Mask",(0,0),[box(1280,720,0,"00000099"),touch()]),
       obj("Panel",(0,0),[box(w,h,1,color)],children)])
def scroll(name,pos,w,h,depth,content):
    return obj(name,pos,[{"type":"Panel","depth":depth,"clipping":"SoftClip","clipRegion":[-w//2,-h//2,w,h]},
                         {"type":"Widget","width":w,"height":h},{"type":"ScrollView"},touch()],[content])
def write(path,o):
    full=os.path.join(G,path+'.json'); os.makedirs(os.path.dirname(full),exist_ok=True)
    with open(full,'w') as f: json.dump(o,f,indent=1); f.write('\n')

# One side of a row: icon, name, the cover with its tick, the pass lock.
def part(name,pos,color):
    return obj(name,pos,
      [{"type":"DemonItemPartView","sp_icon":"Icon","sp_cover":"Cover","box":"Box","sp_lock":"Lock","lb_name":"Name",
        "sp_background":"Background"},{"type":"Widget","width":110,"height":110}],
      [obj("Background",None,[box(110,110,42,color)]),
       obj("Icon",(0,8),[box(64,64,43,"FFFFFF","icon_item_Soul","WinScreens"),{"type":"Widget","width":64,"height":64}]),
       obj("Name",(0,-40),[label("",14,104,22,44)]),
       obj("Box",None,[{"type":"Widget","width":110,"height":110},touch(),{"type":"Button","pressedScale":0.97}]),
       obj("Cover",None,[box(110,110,45,"000000A0")],[obj("Sprite",(34,34),[box(28,28,46,"22C55E","objective_done")],active=False)]),
       obj("Lock",(38,-38),[box(26,26,47,"F59E0B")],active=False)])

# The main popup and its rank rows.
write('DemonInvasionChallengesRewardsView',obj("DemonInvasionChallengesRewardsView",None,
  [{"type":"DemonInvasionChallengesRewardsView","lb_time":"Time","lb_rank":"Rank","lb_token":"Token","lb_soul":"Soul"},
   {"type":"Widget","width":420,"height":40}],
  [obj("Background",None,[box(420,38,41,"111827")]),
   obj("Rank",(-170,0),[label("",20,60,34,42,"FDE68A",bold=True)]),
   obj("Time",(-70,0),[label("",18,110,34,42)]),
   obj("Token",(60,0),[label("",18,100,34,42,"C4B5FD")]),
   obj("Soul",(160,0),[label("",18,100,34,42,"93C5FD")])]))
def stat(name,y,key):
    return obj(name+"Row",(0,y),[],[obj("Caption",(-75,0),caption(key,16,140,28,3,color="9CA3AF")),
                                   obj(name,(80,0),[label("",18,140,28,3)])])
write('DemonInvasionMainPopup',popup("DemonInvasionMainPopup",
  {"resources_container":"Resources","btn_start":"Panel/Entry/Start","btn_reward":"Panel/Reward","btn_shop":"Panel/Shop",
   "lb_countdown":"Panel/Countdown","rankGrid":"Panel/Ranks/Grid","sp_avatar":"Panel/Player/Avatar","lb_name":"Panel/Player/Name",
   "lb_level":"Panel/Player/Level","lb_power":"Panel/Player/Power","obj_eventEnded":"Panel/EventEnded","obj_entry":"Panel/Entry",
   "obj_entries":"Panel/Entry/Entries","lb_entries":"Panel/Entry/Entries/Value","obj_crystal":"Panel/Entry/Crystal",
   "lb_crystal":"Panel/Entry/Crystal/Value","obj_disabledEntries":"Panel/Entry/Disabled","lb_token":"Panel/Event/TokenRow/Token",
   "lb_playTime":"Panel/Event/PlayTimeRow/PlayTime","lb_enemies":"Panel/Event/EnemiesRow/Enemies",
   "lb_bestRank":"Panel/Event/BestRankRow/BestRank"},1040,600,
  [obj("Title",(0,270),caption("DEMON_INVASION_POPUP_TITLE",26,600,40,2,color="FCA5A5")),
   obj("Countdown",(0,236),[label("",18,500,28,2,"E5E7EB")]),
   obj("Player",(-330,120),[box(320,150,2,"111827")],
     [obj("Avatar",(-100,0),[box(90,90,3,"FFFFFF","icon_avatar_max","IconAtlas")]),
      obj("Name",(60,40),[label("",20,180,30,3,"FDE68A",bold=True)]),
      obj("Level",(60,0),[label("",18,180,28,3)]),
      obj("Power",(60,-40),[label("",18,180,28,3,"FCA5A5")])]),
   obj("Event",(-330,-80),[box(320,200,2,"111827")],
     [stat("Token",70,"DEMON_INVASION_TOKEN"),stat("PlayTime",25,"DEMON_INVASION_PLAY_TIME"),
      stat("Enemies",-20,"DEMON_INVASION_ENEMIES"),stat("BestRank",-65,"DEMON_INVASION_BEST_RANK")]),
   obj("Ranks",(170,80),[box(440,270,2,"0F172A")],
     [obj("Header",(0,115),caption("DEMON_INVASION_RANKS",18,400,28,3,color="FCA5A5")),
      obj("Grid",(0,70),[{"type":"Grid","cellWidth":420,"cellHeight":42,"maxPerLine":1}])]),
   obj("EventEnded",(-330,-255),[box(320,60,2,"7F1D1D")],[obj("Label",None,caption("DEMON_INVASION_EVENT_ENDED",20,300,40,3))],active=False),
   obj("Entry",(-330,-275),[],
     [obj("Entries",(-80,20),[],[obj("Caption",(-30,0),caption("DEMON_INVASION_FREE_ENTRIES",16,100,28,3,color="9CA3AF")),
                                   obj("Value",(45,0),[label("",18,50,28,3)])]),
      obj("Crystal",(-80,20),[],[obj("Icon",(-30,0),[box(28,28,3,"38BDF8")]),obj("Value",(20,0),[label("",18,60,28,3)])],active=False),
      text_button("Start",(80,20),150,56,3,"B91C1C","DEMON_INVASION_START"),
      obj("Disabled",(80,20),[box(150,56,3,"4B5563")],[obj("Label",None,caption("DEMON_INVASION_NO_ENTRIES",14,140,48,4))],active=False)]),
   text_button("Reward",(80,-260),200,50,2,"7C3AED","DEMON_INVASION_REWARDS"),
   text_button("Shop",(300,-260),200,50,2,"B45309","DEMON_INVASION_SHOP")]))
# Resources sit at the popup's top, outside the panel.
main=json.load(open(os.path.join(G,'DemonInvasionMainPopup.json')))
main["children"].append(obj("Resources",(0,330),[]))
write('DemonInvasionMainPopup',main)

# The reward track.
write('DemonRewardItemView',obj("DemonRewardItemView",None,
  [{"type":"DemonRewardItemView","lb_token":"Threshold/Token","tracker":"Tracker","item_demon":"Demon","item_normal":"Normal"},
   {"type":"Widget","width":560,"height":124}],
  [obj("Background",None,[box(560,120,40,"111827")]),
   obj("Tracker",None,[box(566,126,39,"FACC15")],[obj("top",(120,58),[box(110,6,41,"F59E0B")]),
                                                   obj("bottom",(-60,58),[box(110,6,41,"22C55E")])],active=False),
   obj("Threshold",(-200,0),[],[obj("Token",(0,0),[label("",22,110,34,42,"C4B5FD",bold=True)]),
                               obj("bar",(0,-26),[box(90,6,42,"4B5563")])]),
   part("Normal",(-60,0),"334155"),
   part("Demon",(120,0),"6B21A8")]))
write('DemonInvasionRewardPopup',popup("DemonRewardPopup",
  {"btn_main":"Panel/Main","btn_pass":"Panel/Pass","btn_exit":"Panel/Exit","btn_shop":"Panel/Shop","btn_info":"Panel/Info",
   "lb_token":"Panel/Token/Value","rowGrid":"Panel/Track/Rows","lockModel":"Panel/Lock","spriteLayer":"Panel/Sprites"},1040,640,
  [obj("Title",(0,290),caption("DEMON_INVASION_REWARDS",26,600,40,2,color="FCA5A5")),
   close_button((490,290),2,name="Exit"),
   obj("Token",(-410,220),[box(180,50,2,"111827")],[obj("Caption",(-40,0),caption("DEMON_INVASION_TOKEN",16,100,28,3,color="9CA3AF")),
                                                   obj("Value",(55,0),[label("",20,80,30,3,"C4B5FD",bold=True)])]),
   scroll("Track",(-40,-10),580,480,42,obj("Rows",(0,180),[{"type":"Grid","cellWidth":560,"cellHeight":128,"maxPerLine":1}])),
   obj("Sprites",(380,40),[box(180,180,2,"4C1D95")],[obj("Label",(0,-110),caption("DEMON_INVASION_DEMON_PASS",18,180,28,3))]),
   obj("Lock",(380,40),[]),
   text_button("Pass",(380,-110),220,54,2,"7C3AED","DEMON_INVASION_BUY_PASS"),
   text_button("Shop",(380,-180),220,50,2,"B45309","DEMON_INVASION_SHOP"),
   text_button("Main",(380,-250),220,50,2,"B91C1C","DEMON_INVASION_BACK"),
   button("Info",(-410,160),44,44,2,"1D4ED8",[obj("Label",None,[label("?",18,34,36,3)])])]))
# The lock's model, made under the track's "Lock" by the popup.
lock=obj("DemonLockModel",None,[box(90,110,3,"F59E0B"),{"type":"ClipAnimation","clips":"templates/clips/DemonLock_Clips"}],
         [obj("Shackle",(0,70),[box(60,40,3,"D97706")])])
os.makedirs('data/templates/GUIAssets/Event',exist_ok=True)
with open('data/templates/GUIAssets/Event/DemonLockModel.json','w') as f:
    json.dump(lock,f,indent=1); f.write('\n')
os.makedirs('data/templates/clips',exist_ok=True)
with open('data/templates/clips/DemonLock_Clips.json','w') as f:
    json.dump({"clips":[{"name":"Idle","length":1.0,"loop":True},{"name":"action","length":1.5}]},f,indent=1); f.write('\n')

# The pass popup.
write('DemonPassPopup',popup("DemonPassPopup",
  {"btn_open":"Panel/Open","lb_open":"Panel/Open/Label","btn_exit":"Panel/Exit","model":"Panel/Model"},700,520,
  [obj("Title",(0,220),caption("DEMON_INVASION_DEMON_PASS",26,500,40,2,color="C4B5FD")),
   close_button((320,220),2,name="Exit"),
   obj("Model",(0,40),[box(220,220,2,"4C1D95")],[obj("Horn",(0,120),[box(120,30,3,"A855F7")])]),
   obj("Text",(0,-120),caption("DEMON_INVASION_DEMON_PASS_TEXT",18,620,60,2,color="E5E7EB")),
   button("Open",(0,-200),360,60,2,"7C3AED",[obj("Label",None,[label("",18,340,50,3,bold=True)])])]))

# The login calendar.
write('DemonLoginGiftDayView',obj("DemonLoginGiftDayView",None,
  [{"type":"DemonLoginGiftDayView","lb_day":"Day","item_normal":"Normal","item_demon":"Demon"},
   {"type":"Widget","width":250,"height":270}],
  [obj("Background",None,[box(246,266,40,"111827")]),
   obj("Day",(0,112),[label("",18,230,30,42,"FDE68A",bold=True)]),
   part("Demon",(0,40),"6B21A8"),
   part("Normal",(0,-78),"334155")]))
write('DemonInvasionLoginPopup',popup("DemonInvasionLoginPopup",
  {"btn_close":"Panel/Close","lb_title":"Panel/Title","lb_countdown":"Panel/Countdown","rowGrid":"Panel/Days/Grid"},1100,640,
  [obj("Title",(0,290),[label("",26,600,40,2,"FCA5A5")]),
   close_button((520,290),2),
   obj("Countdown",(0,250),[label("",18,500,28,2,"E5E7EB")]),
   scroll("Days",(0,-40),1040,540,42,obj("Grid",(-390,130),[{"type":"Grid","cellWidth":260,"cellHeight":280,"maxPerLine":4}]))]))

# The war popup and its milestones.
write('EventWarRewardView',obj("EventWarRewardView",None,
  [{"type":"EventWarRewardView","container":"Container","lb_token":"Threshold/Token","mask1":"Mask1","mask2":"Mask2",
    "tick":"Tick","tokenGroup":"Threshold","box":"Box"},{"type":"Widget","width":170,"height":220}],
  [obj("Background",None,[box(166,216,10,"111827")]),
   # The shared item cell hangs from its top-left corner.
   obj("Container",(-48,82),[{"type":"Widget","width":96,"height":120}]),
   obj("Threshold",(0,-80),[],[obj("Icon",(-44,0),[box(24,24,44,"A855F7")]),obj("Token",(10,0),[label("",18,90,28,44,"C4B5FD",bold=True)])]),
   obj("Box",None,[{"type":"Widget","width":166,"height":216},touch(),{"type":"Button","pressedScale":0.97}]),
   obj("Mask1",None,[box(166,216,46,"00000080")],active=False),
   obj("Mask2",(0,20),[box(120,120,47,"00000060")],active=False),
   obj("Tick",(50,70),[box(32,32,48,"22C55E","objective_done")],active=False)]))
write('EventWarPopup',popup("EventWarPopup",
  {"lb_token":"Panel/Token/Value","lb_countdown":"Panel/Countdown","rewardGrid":"Panel/Milestones/Grid",
   "btn_close":"Panel/Close","btn_tower":"Panel/Tower","btn_shop":"Panel/Shop","btn_challenge":"Panel/Challenge"},1000,560,
  [obj("Title",(0,250),caption("EVENT_WAR_TITLE",26,600,40,2,color="FCA5A5")),
   close_button((470,250),2),
   obj("Countdown",(0,212),[label("",18,500,28,2,"E5E7EB")]),
   obj("Token",(-360,160),[box(220,50,2,"111827")],[obj("Caption",(-45,0),caption("EVENT_WAR_TOKEN",16,110,28,3,color="9CA3AF")),
                                                   obj("Value",(60,0),[label("",20,90,30,3,"C4B5FD",bold=True)])]),
   scroll("Milestones",(0,-10),920,240,42,obj("Grid",(-360,0),[{"type":"Grid","cellWidth":180,"cellHeight":230,"maxPerLine":8}])),
   text_button("Challenge",(-240,-220),220,54,2,"B91C1C","EVENT_WAR_CHALLENGE"),
   text_button("Shop",(0,-220),200,54,2,"B45309","DEMON_INVASION_SHOP"),
   text_button("Tower",(240,-220),200,54,2,"374151","EVENT_WAR_TOWER")]))

# The hub's badges on their buttons, written into the hub's templates as
# text after each button's label, so that the rest of each file stays as it is.
def badge(kind,pos):
    return obj("Badge",pos,[{"type":kind,"icon_notify":"Dot"}],
               [obj("Dot",None,[box(14,14,16,"DC2626")],active=False)])
for path,anchor,kind,pos in (("data/templates/GUIPrefabs/Main/MainScenePopup.json",'"text": "Invasion login"',
                              "MainSceneDemonInvasionLoginNotify",(50,16)),
                             ("data/templates/GUIPrefabs/Main/MainScenePopup.json",'"text": "Events"',
                              "MainSceneBtnEventNotify",(50,16)),
                             ("data/templates/GUIPrefabs/Main/MainScenePopup.json",'"text": "Mastery"',
                              "MainSceneButtonMasteryNotify",(50,16)),
                             ("data/templates/GUIPrefabs/Popups/MainSceneSubPopup.json",'"text": "Anniversary login"',
                              "MainSceneFirstAnniversaryLoginNotify",(100,16)),
                             ("data/templates/GUIPrefabs/Popups/MainSceneSubPopup.json",'"text": "Anniversary quests"',
                              "MainSceneFirstAnniversaryQuestNotify",(100,16)),
                             ("data/templates/GUIPrefabs/Popups/MainSceneSubPopup.json",'"text": "Event war"',
                              "MainSceneEventWarNotify",(100,16))):
    insert_badge(path,anchor,kind,badge(kind,pos))

TEXTS={
  "DEMON_INVASION_POPUP_TITLE":("Demon invasion","Invasion démoniaque"),
  "DEMON_INVASION_LOGIN":("Invasion login gifts","Cadeaux de connexion de l'invasion"),
  "DEMON_INVASION_TOKEN":("Tokens","Jetons"),
  "DEMON_INVASION_PLAY_TIME":("Play time","Temps de jeu"),
  "DEMON_INVASION_ENEMIES":("Enemies defeated","Ennemis vaincus"),
  "DEMON_INVASION_BEST_RANK":("Best rank","Meilleur rang"),
  "DEMON_INVASION_RANKS":("Rank  Time  Tokens  Souls","Rang  Temps  Jetons  Âmes"),
  "DEMON_INVASION_EVENT_ENDED":("The challenge has ended","Le défi est terminé"),
  "DEMON_INVASION_FREE_ENTRIES":("Free entries","Entrées gratuites"),
  "DEMON_INVASION_START":("Start","Commencer"),
  "DEMON_INVASION_NO_ENTRIES":("No entries left today","Plus d'entrées aujourd'hui"),
  "DEMON_INVASION_REWARDS":("Rewards","Récompenses"),
  "DEMON_INVASION_DEMON_PASS":("Demon Pass","Passe démoniaque"),
  "DEMON_INVASION_DEMON_PASS_TITLE":("Unlock","Débloquer"),
  "DEMON_INVASION_DEMON_PASS_TEXT":("The pass unlocks every pass reward and gift of the event.","Le passe débloque toutes les récompenses et tous les cadeaux du passe de l'événement."),
  "DEMON_INVASION_BUY_PASS":("Demon Pass","Passe démoniaque"),
  "DEMON_INVASION_BACK":("Back","Retour"),
  "DEMON_INVASION_SHOP":("Shop","Boutique"),
  "UNLOCK_DEMONPASS_TO_CONTINUE":("Unlock the Demon Pass to claim this gift","Débloquez le passe démoniaque pour recevoir ce cadeau"),
  "EVENT_WAR_TITLE":("War event","Événement de guerre"),
  "EVENT_WAR_TOKEN":("Tokens","Jetons"),
  "EVENT_WAR_CHALLENGE":("Daily challenge","Défi du jour"),
  "EVENT_WAR_TOWER":("Later","Plus tard"),
  "EVENT_WAR_NOT_ENOUGH_TOKEN":("Not enough tokens yet","Pas encore assez de jetons"),
}
BEGIN,END="# Demon invasion and war event","# End of the demon invasion and war event"
for language,pick in (("English",0),("French",1)):
    path='data/i18n/%s.txt'%language
    lines=open(path,encoding='utf-8').read().split("\n")
    existing={l.split(" = ",1)[0] for l in lines if " = " in l}
    inside=set()
    if BEGIN in lines:
        start=lines.index(BEGIN); inside={l.split(" = ",1)[0] for l in lines[start:lines.index(END,start)] if " = " in l}
    block=[BEGIN]+["%s = %s"%(key,texts[pick]) for key,texts in TEXTS.items() if key not in existing or key in inside]+[END]
    if BEGIN in lines:
        start=lines.index(BEGIN); lines[start:lines.index(END,start)+1]=block
    else:
        while lines and lines[-1]=="": lines.pop()
        lines+=[""]+block+[""]
    open(path,'w',encoding='utf-8').write("\n".join(lines))
