# Writes the seasonal events' templates: the anniversary calendar (the
# Christmas calendar's frame under its own type and title), the anniversary
# quest screen with its bar, milestone and strip, the Christmas online gifts
# and war screens with their cards, the badges of the Christmas hub buttons,
# and their texts in English and French. Run from the repository root, after
# event_screens.py.
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_parts import obj, box, label, caption, touch, text_button, close_button, writer, write_texts, insert_badge
G='data/templates/GUIPrefabs/Event'
write=writer(G)

def retyped(source,kind,title_key):
    o=json.load(open(os.path.join(G,source+'.json')))
    text=json.dumps(o).replace('"%s"'%source,'"%s"'%kind).replace('"XMAS_LOGIN_TITLE"','"%s"'%title_key)
    return json.loads(text)
write('FirstAnniversaryLoginPopup',retyped('XmasLoginPopup','FirstAnniversaryLoginPopup','FIRST_ANNIVERSARY_LOGIN_TITLE'))

def scaled(o,factor):
    o["scale"]=[factor,factor,1]; return o

# The anniversary quest screen: the bar of quests done with its milestones,
# the strip of quest rewards around the active quest, the claim button and
# the two countdowns.
BAR_W=700
write('FirstAnniversaryQuestPopup',obj("FirstAnniversaryQuestPopup",None,
  [{"type":"FirstAnniversaryQuestPopup","wg_progress":"Panel/Progress","wg_reward":"Panel/Reward","btn_close":"Panel/Close",
    "lb_eventRemaining":"Panel/Time","lb_nextDay":"Panel/NextDay","smoothTween":True},
   {"type":"Widget","width":1280,"height":720},{"type":"Panel","depth":40}],
  [obj("Mask",(0,0),[box(1280,720,0,"00000099"),touch()]),
   obj("Panel",(0,0),[box(1040,600,1,"1F2937")],
     [obj("Title",(0,265),caption("FIRST_ANNIVERSARY_QUEST_TITLE",26,600,40,2,color="FDE68A")),
      close_button((490,270),2),
      obj("Time",(-200,228),[label("",18,400,28,2,"E5E7EB")]),
      obj("NextDay",(260,228),[label("",16,300,28,2,"9CA3AF")]),
      obj("Progress",(40,100)),
      obj("Reward",(0,-90))])]))
write('FirstAnniversaryQuestProgressContainer',obj("FirstAnniversaryQuestProgressContainer",None,
  [{"type":"FirstAnniversaryQuestProgressContainer","lb_count":"Count","progress":"Bar","mileStones":"Bar/Milestones"},
   {"type":"Widget","width":BAR_W+160,"height":140}],
  [obj("Count",(-BAR_W//2-50,0),[label("",24,70,40,4,"FDE68A",bold=True)]),
   obj("Bar",(0,0),[box(BAR_W,18,3,"374151"),{"type":"ProgressBar","value":0,"foreground":"Fill"}],
     [obj("Fill",(0,0),[dict(box(BAR_W,18,4,"F59E0B"),spriteType="Filled",fillAmount=0)]),
      obj("Milestones",(0,0),None,[obj("Holder%d"%n,(0,0)) for n in (1,2,3)])])]))
write('MilestoneView',obj("MilestoneView",None,
  [{"type":"FirstAnniversaryQuestMilestoneView","lb_count":"Count","rewardHolder":"Reward"},{"type":"Widget","width":80,"height":120}],
  [obj("Marker",(0,0),[box(8,30,5,"FDE68A")]),
   obj("Count",(0,-32),[label("",16,60,24,6,"FFFFFF",bold=True)]),
   scaled(obj("Reward",(0,66)),0.5)]))
def strip_cell(n):
    return obj("Cell%d"%n,(0,0),None,
      [scaled(obj("Holder",(0,0)),0.7),obj("Label",(0,72),[label("",24,80,30,30,"FFFFFF")])])
write('FirstAnniversaryQuestRewardContainer',obj("FirstAnniversaryQuestRewardContainer",None,
  [{"type":"FirstAnniversaryQuestRewardContainer","table":"Strip","lb_desc":"Desc","btn_desc":"Go","btn_claim":"Claim",
    "lb_nextDay":"NextDay","sp_arrow":"Arrow"},{"type":"Widget","width":900,"height":400}],
  [obj("Strip",(0,50),None,[strip_cell(n) for n in range(1,6)]),
   obj("Arrow",(0,-45),[box(24,16,4,"FDE68A")]),
   obj("Desc",(0,-80),[label("",20,600,30,4,"E5E7EB")]),
   text_button("Go",(-130,-130),220,52,4,"374151","FIRST_ANNIVERSARY_QUEST_GO"),
   text_button("Claim",(130,-130),220,52,4,"15803D","CLAIM"),
   obj("NextDay",(0,-185),[label("",18,400,30,4,"9CA3AF")],active=False)]))

# The Christmas online gifts and war: a card per gift or milestone (the
# shared item cell hangs from its top-left corner), the war's lines of
# explanation, and their popups.
def reward_card(kind,fields,caption_part):
    f=dict(fields); f.update({"type":kind,"container":"Container","mask":"Mask","mask2":"Mask2","tick":"Tick","collider":"Box"})
    return obj(kind,None,[f,{"type":"Widget","width":170,"height":220}],
      [obj("Background",None,[box(166,216,10,"0F2A1D")]),
       obj("Container",(-48,82),[{"type":"Widget","width":96,"height":120}]),
       caption_part,
       obj("Box",None,[{"type":"Widget","width":166,"height":216},touch(),{"type":"Button","pressedScale":0.97}]),
       obj("Mask",None,[box(166,216,46,"00000080")],active=False),
       obj("Mask2",(0,20),[box(120,120,47,"00000060")],active=False),
       obj("Tick",(50,70),[box(32,32,48,"22C55E","objective_done")],active=False)])
write('XmasOnlineGiftView',reward_card("XmasOnlineGiftView",{"lbTime":"Wait/Time","pointContainer":"Wait"},
  obj("Wait",(0,-80),[],[obj("Time",(0,0),[label("",18,150,28,44,"BBF7D0",bold=True)])])))
write('XmasWarMilestoneView',reward_card("XmasWarMilestoneView",{"lbPoint":"Threshold/Point","pointContainer":"Threshold"},
  obj("Threshold",(0,-80),[],[obj("Icon",(-44,0),[box(24,24,44,"F87171")]),obj("Point",(10,0),[label("",18,90,28,44,"FECACA",bold=True)])])))
write('XmasWarQuestView',obj("XmasWarQuestView",None,
  [{"type":"XmasWarQuestView","lbName":"Name","lbPoint":"Point"},{"type":"Widget","width":420,"height":36}],
  [obj("Name",(-100,0),[label("",18,220,30,4,"E5E7EB")]),obj("Point",(110,0),[label("",18,200,30,4,"FDE68A")])]))
def christmas_popup(kind,fields,children):
    f=dict(fields); f.update({"type":kind,"btnClose":"Panel/Close","smoothTween":True})
    return obj(kind,None,[f,{"type":"Widget","width":1280,"height":720},{"type":"Panel","depth":40}],
      [obj("Mask",(0,0),[box(1280,720,0,"00000099"),touch()]),
       obj("Panel",(0,0),[box(1000,560,1,"14532D")],[close_button((470,250),2)]+children)])
write('XmasOnlinePopup',christmas_popup("XmasOnlinePopup",{"lb_title":"Panel/Title","giftContainer":"Panel/Gifts"},
  [obj("Title",(0,250),[label("",26,600,40,2,"FDE68A")]),
   obj("Hint",(0,205),caption("XMAS_ONLINE_HINT",18,800,28,2,color="D1FAE5")),
   obj("Gifts",(-270,20),[{"type":"Grid","cellWidth":180,"cellHeight":230,"maxPerLine":4}])]))
write('XmasWarPopup',christmas_popup("XmasWarPopup",
  {"lbPoint":"Panel/Point","milestoneContainer":"Panel/Milestones","questContainer":"Panel/Quests"},
  [obj("Title",(0,250),caption("XMAS_WAR_TITLE",26,600,40,2,color="FCA5A5")),
   obj("Point",(0,208),[label("",20,400,30,2,"FDE68A",bold=True)]),
   obj("Milestones",(-180,80),[{"type":"Grid","cellWidth":180,"cellHeight":230,"maxPerLine":4}]),
   obj("Quests",(0,-140),[{"type":"Table","columns":1,"paddingX":0,"paddingY":4,"pivot":"Top"}])]))

# The Christmas hub buttons' badges: the mark, and on the online button its
# glow and the wait along its foot.
insert_badge("data/templates/GUIPrefabs/Main/MainScenePopup.json",'"text": "Winter gifts"',"MainSceneXmasOnlineNotify",
  obj("Badge",(0,0),[{"type":"MainSceneXmasOnlineNotify","icon_notify":"Dot","fxContainer":"Fx","content":"Content"}],
    [obj("Dot",(50,16),[box(14,14,16,"DC2626")],active=False),obj("Fx",(0,0),active=False),
     obj("Content",(0,-14),[label("",26,112,18,16,"BBF7D0",bold=True)])]))
insert_badge("data/templates/GUIPrefabs/Popups/MainSceneSubPopup.json",'"text": "Winter war"',"MainSceneXmasWarNotify",
  obj("Badge",(100,16),[{"type":"MainSceneXmasWarNotify","icon_notify":"Dot"}],[obj("Dot",None,[box(14,14,16,"DC2626")],active=False)]))

TEXTS={
  "FIRST_ANNIVERSARY_LOGIN_TITLE":("Anniversary calendar (level {0}+)","Calendrier d'anniversaire (niveau {0}+)"),
  "FIRST_ANNIVERSARY_LOGIN_TIME_REMAIN_END":("The anniversary has ended","L'anniversaire est terminé"),
  "FIRST_ANNIVERSARY_LOGIN_TIME_REMAIN_SHORT":("Ends in {0}h {1}m {2}s","Se termine dans {0} h {1} min {2} s"),
  "FIRST_ANNIVERSARY_LOGIN_TIME_REMAIN_LONG":("Ends in {0}d {1}h {2}m {3}s","Se termine dans {0} j {1} h {2} min {3} s"),
  "NOT_COMPLETED_THE_QUEST":("The quest is not completed yet","La quête n'est pas encore terminée"),
  "FIRST_ANNIVERSARY_QUEST_TITLE":("Anniversary quests","Quêtes d'anniversaire"),
  "FIRST_ANNIVERSARY_QUEST_GO":("In progress","En cours"),
  "RESET_IN":("New quests in","Nouvelles quêtes dans"),
  "CLAIMED_THE_REWARD":("The reward is already claimed","La récompense est déjà réclamée"),
  "ANNIVERSARY_PLAY_ADVENTURE_DESC":("Play adventures: {0}/{1}","Jouer des aventures : {0}/{1}"),
  "ANNIVERSARY_SPEND_CRYSTAL_DESC":("Spend crystals: {0}/{1}","Dépenser des cristaux : {0}/{1}"),
  "ANNIVERSARY_UPGRADE_EQUIPMENT_DESC":("Enhance equipment: {0}/{1}","Améliorer de l'équipement : {0}/{1}"),
  "ANNIVERSARY_OPEN_CARD_DESC":("Open cards: {0}/{1}","Ouvrir des cartes : {0}/{1}"),
  "ANNIVERSARY_FIGHT_ARENA_DESC":("Fight in the arena: {0}/{1}","Combattre dans l'arène : {0}/{1}"),
  "ANNIVERSARY_PLAY_TOWER_DESC":("Climb the tower: {0}/{1}","Gravir la tour : {0}/{1}"),
  "XMAS_ONLINE":("Winter gifts (level {0}+)","Cadeaux d'hiver (niveau {0}+)"),
  "XMAS_ONLINE_HINT":("Stay in the game: each gift opens when its wait is over","Restez en jeu : chaque cadeau s'ouvre à la fin de son attente"),
  "XMAS_ONLINE_TIME":("{0}m {1}s","{0} min {1} s"),
  "XMAS_ONLINE_CLAIMABLE":("Ready!","Prêt !"),
  "XMAS_ONLINE_ALL_CLAIMED":("Next in {0}","Suite dans {0}"),
  "XMAS_ONLINE_ALL_CLAIMED_LONG":("Today's gifts are all claimed: come back tomorrow","Les cadeaux du jour sont tous réclamés : revenez demain"),
  "XMAS_ONLINE_NOT_READY_TO_CLAIM":("This gift is not ready yet","Ce cadeau n'est pas encore prêt"),
  "XMAS_WAR_TITLE":("Winter war","Guerre d'hiver"),
  "XMAS_WAR_POINT":("Points: {0}","Points : {0}"),
  "XMAS_WAR_MILESTONE_CLAIMED":("This reward is already claimed","Cette récompense est déjà réclamée"),
  "XMAS_WAR_NOT_ENOUGH_POINT":("Not enough points yet","Pas encore assez de points"),
}
BEGIN,END="# Seasonal events' screens","# End of the seasonal events' screens"
write_texts(TEXTS,BEGIN,END)
