# Writes the seasonal events' templates: the anniversary calendar (the
# Christmas calendar's frame under its own type and title), the anniversary
# quest screen with its bar, milestone and strip, and their texts in English
# and French. Run from the repository root, after
# event_screens.py.
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_parts import obj, box, label, caption, touch, text_button, close_button, writer, write_texts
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
}
BEGIN,END="# Seasonal events' screens","# End of the seasonal events' screens"
write_texts(TEXTS,BEGIN,END)
