# Writes the live events' templates: the event hub with its request and
# spend-more panels and their rows, the login event's calendar and its day
# card, the Christmas calendar and the shared day card, the event token
# card, and their texts in English and French.
# Run from the repository root.
import os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_parts import obj, box, label, caption, touch, button, close_button, writer, write_texts
G='data/templates/GUIPrefabs/Event'
write=writer(G)
def icon(name,pos,size,depth):
    return obj(name,pos,[box(size,size,depth,"FFFFFF","icon_item_Soul","WinScreens"),{"type":"Widget","width":size,"height":size}])
def table(name,pos,padding=0,columns=1,pivot="Top"):
    return obj(name,pos,[{"type":"Table","columns":columns,"paddingX":padding,"paddingY":padding,"pivot":pivot}])
# The hub: a column of tabs on the left, the selected event's panel beside it.
PANEL_W,PANEL_H=820,560
def tab(n,key):
    return obj("Tab%d"%n,None,
      [{"type":"EventClickItem","wgActive":"Active"},box(180,70,3,"374151","button_normal"),touch(),
       {"type":"Button","pressedScale":0.97}],
      [obj("Active",None,[box(188,78,2,"F59E0B")],active=False),
       obj("Label",None,caption(key,18,170,60,4,bold=True))])
def countdown():
    return obj("Time",(250,250),[label("",16,300,28,5,"FDE68A")])

def request_panel():
    return obj("Request",(90,-20),
      [{"type":"DoravRequestContainer","lb_time":"Time","lb_coin":"Coins/Value","questTable":"Quests","packTable":"Packs"},
       {"type":"Widget","width":PANEL_W,"height":PANEL_H}],
      [obj("Background",None,[box(PANEL_W,PANEL_H,3,"111827")]),
       obj("Title",(-200,250),caption("EVENT_REQUEST_TITLE",22,380,34,5,color="FDE68A",bold=True)),
       countdown(),
       obj("Coins",(-200,210),[],[obj("Label",(-60,0),caption("EVENT_COIN",16,120,26,5,color="E5E7EB")),
                                  obj("Value",(40,0),[label("0",18,80,26,5,"FACC15",bold=True)])]),
       table("Quests",(0,185),6),
       obj("PacksTitle",(0,-20),caption("EVENT_REQUEST_PACKS",18,400,28,5,color="E5E7EB")),
       table("Packs",(0,-40),12,3)])

def quest_row():
    return obj("EventPopupQuestView",None,
      [{"type":"EventPopupQuestView","lb_desc":"Desc","lb_coin":"Coin","wg_tick":"Tick"},{"type":"Widget","width":760,"height":56}],
      [obj("Background",None,[box(760,56,6,"1F2937")]),
       obj("Desc",(-170,0),[label("",16,400,40,7,"E5E7EB")]),
       obj("CoinIcon",(170,0),[box(24,24,7,"FACC15","white")]),
       obj("Coin",(215,0),[label("",16,60,30,7,"FACC15",bold=True)]),
       obj("Tick",(320,0),[box(28,28,8,"22C55E","objective_done")],active=False)])

def pack_card():
    return obj("EventPopupPackView",None,
      [{"type":"EventPopupPackView","lb_title":"Title","lb_available":"Available","lb_price":"Buy/Price","sp_icon":"Icon",
        "btn_buy":"Buy"},{"type":"Widget","width":230,"height":240}],
      [obj("Background",None,[box(230,240,6,"1F2937")]),
       obj("Title",(0,100),[label("",16,210,28,7,"FDE68A",bold=True)]),
       icon("Icon",(0,35),80,7),
       obj("Available",(0,-30),[label("",14,210,24,7,"E5E7EB")]),
       button("Buy",(0,-85),160,50,7,"B45309",
         [obj("CoinIcon",(-40,0),[box(22,22,8,"FACC15","white")]),
          obj("Price",(15,0),[label("",18,90,40,8,bold=True)])])])

def more_than_panel(name,kind,title):
    # Hidden until its tab is selected (one panel shows at a time).
    return obj(name,(90,-20),active=False,comps=
      [{"type":kind,"lb_time":"Time","rowTable":"Rows"},{"type":"Widget","width":PANEL_W,"height":PANEL_H}],
      children=[obj("Background",None,[box(PANEL_W,PANEL_H,3,"111827")]),
       obj("Title",(-200,250),caption(title,22,380,34,5,color="FDE68A",bold=True)),
       countdown(),
       table("Rows",(0,215),10)])

def reward_item(n,x):
    return obj("Item%d"%n,(x,0),
      [{"type":"EventItemView","lb_value":"Value","sp_icon":"Icon","wg_claimed":"Claimed"},{"type":"Widget","width":80,"height":80}],
      [obj("Background",None,[box(80,80,7,"334155")]),
       icon("Icon",(0,4),56,8),
       obj("Value",(0,-30),[label("",13,76,20,9)]),
       obj("Claimed",None,[box(80,80,10,"000000A0")],active=False)])

def more_than_row():
    return obj("EventPopupMoreThanRowView",None,
      [{"type":"EventPopupMoreThanRowView","lb_desc":"Desc","lb_progress":"Progress","btn_claim":"Claim",
        "lb_claim":"Claim/Label","wg_tick":"Tick","items":["Items/Item1","Items/Item2","Items/Item3"]},
       {"type":"Widget","width":760,"height":140}],
      [obj("Background",None,[box(760,140,6,"1F2937")]),
       obj("Desc",(-250,30),[label("",18,240,30,7,"E5E7EB",bold=True)]),
       obj("Progress",(-250,-15),[label("",16,240,26,7,"FACC15")]),
       obj("Items",(40,0),[],[reward_item(1,-90),reward_item(2,0),reward_item(3,90)]),
       button("Claim",(285,0),150,56,7,"374151",[obj("Label",None,[label("",18,140,44,8,bold=True)])]),
       obj("Tick",(355,45),[box(28,28,9,"22C55E","objective_done")],active=False)])

# The event shop's tab: a clipped, scrolling row of token cards.
def token_panel():
    return obj("Tokens",(90,-20),active=False,comps=
      [{"type":"EventShopTokenPanel","lb_time":"Time","tokenContainer":"Cards"},{"type":"Widget","width":PANEL_W,"height":PANEL_H}],
      children=[obj("Background",None,[box(PANEL_W,PANEL_H,3,"111827")]),
       obj("Title",(-200,250),caption("EVENT_TOKEN_SHOP_TITLE",22,380,34,5,color="FDE68A",bold=True)),
       countdown(),
       obj("Cards",(0,-10),[{"type":"EventShopTokenContainer","ScrollView":"Scroll","table":"Scroll/Table"},
                           {"type":"Widget","width":780,"height":480}],
         [obj("Scroll",None,[{"type":"Panel","depth":42,"clipping":"SoftClip","clipRegion":[-390,-235,780,470]},
                             {"type":"ScrollView"}],
            [obj("Table",(0,210),[{"type":"Table","columns":3,"paddingX":12,"paddingY":12,"hideInactive":True,"pivot":"Top"}])])])])

TABS=[("Request","EVENT_TAB_REQUEST"),("Crystals","EVENT_TAB_SPEND_CRYSTALS"),("Souls","EVENT_TAB_SPEND_SOULS"),
      ("Tokens","EVENT_TAB_TOKENS")]
write('EventPopup',obj("EventPopup",None,
  [{"type":"EventPopup","btn_close":"Panel/Close","mask":"Mask","tabTable":"Panel/Tabs","tabScrollView":"",
    "tabs":["Panel/Tabs/Tab%d"%(i+1) for i in range(len(TABS))],
    "panels":["Panel/"+name for name,_ in TABS],"smoothTween":True},
   {"type":"Widget","width":1280,"height":720},{"type":"Panel","depth":40}],
  [obj("Mask",(0,0),[box(1280,720,0,"00000099"),touch()]),
   obj("Panel",(0,0),[box(1160,640,1,"1F2937")],
     [obj("Title",(0,290),caption("EVENT_POPUP_TITLE",26,600,40,2,color="FDE68A")),
      close_button((550,290),2),
      obj("Tabs",(-450,250),[{"type":"Table","columns":1,"paddingY":8,"hideInactive":True,"pivot":"Top"}],
          [tab(i+1,key) for i,(_,key) in enumerate(TABS)]),
      request_panel(),
      more_than_panel("Crystals","MoreThanCrystalContainer","EVENT_SPEND_CRYSTALS_TITLE"),
      more_than_panel("Souls","MoreThanSoulContainer","EVENT_SPEND_SOULS_TITLE"),
      token_panel()])]))
write('EventPopupQuestView',quest_row())
write('EventPopupPackView',pack_card())
write('EventPopupMoreThanRowView',more_than_row())

# The login calendars: a grid of day cards (the shared card's fields).
CARD_W,CARD_H=130,150
def day_card(kind):
    return obj(kind,None,
      [{"type":kind,"sp_icon":"Icon","sp_bg":"Background","lb_day":"Day","lb_name":"Name","wg_claimed":"Claimed",
        "wg_canClaim":"CanClaim","wg_today":"Today"},{"type":"Widget","width":CARD_W,"height":CARD_H}],
      [obj("Today",None,[box(CARD_W+8,CARD_H+8,41,"FACC15")],active=False),
       obj("Background",None,[box(CARD_W,CARD_H,42,"475569","bg_7")]),
       obj("Day",(0,55),[label("",16,CARD_W-10,24,45,"E5E7EB")]),
       icon("Icon",(0,5),75,44),
       obj("Name",(0,-50),[label("",14,CARD_W-8,36,45)]),
       obj("CanClaim",None,[box(CARD_W,CARD_H,47,"22C55E30"),touch(),{"type":"Button","pressedScale":0.97}],active=False),
       obj("Claimed",None,[box(CARD_W,CARD_H,48,"000000A0")],
           [obj("Tick",(0,0),caption("CLAIMED",18,CARD_W-10,30,49,bold=True,color="86EFAC"))],active=False)])

def calendar(kind,title_key):
    return obj(kind,None,
      [{"type":kind,"lb_title":"Panel/Title","lb_time":"Panel/Time","dayContainer":"Panel/Days","btn_close":"Panel/Close",
        "smoothTween":True},
       {"type":"Widget","width":1280,"height":720},{"type":"Panel","depth":40}],
      [obj("Mask",(0,0),[box(1280,720,0,"00000099"),touch()]),
       obj("Panel",(0,0),[box(1000,520,1,"1F2937")],
         [obj("Title",(0,220),caption(title_key,26,600,40,2,color="FDE68A")),
          close_button((470,230),2),
          obj("Time",(0,180),[label("",18,500,30,2,"E5E7EB")]),
          obj("Days",(-420,100),[{"type":"Grid","cellWidth":CARD_W+10,"cellHeight":CARD_H+10,"maxPerLine":7}])])])

write('EventLoginPopup',calendar("EventLoginPopup","EVENT_LOGIN_TITLE"))
write('EventLoginDayView',day_card("EventLoginDayView"))
write('XmasLoginPopup',calendar("XmasLoginPopup","XMAS_LOGIN_TITLE"))
write('FirstAnniversaryLoginDayView',day_card("FirstAnniversaryLoginDayView"))

# The event token card of the event shop.
write('Shop/EventShopTokenCardView',obj("EventShopTokenCardView",None,
  [{"type":"EventShopTokenCardView","lb_name":"Titles/Name","lb_cost":"Buy/Cost","sp_icon":"Icon","lb_bonus":"Titles/Bonus",
    "titleTable":"Titles","btn_purchase":"Buy"},{"type":"Widget","width":230,"height":260}],
  [obj("Background",None,[box(230,260,6,"1F2937")]),
   obj("Titles",(0,115),[{"type":"Table","columns":1,"paddingY":2,"hideInactive":True,"pivot":"Top"}],
     [obj("Name",None,[label("",16,210,26,7,"FDE68A",bold=True)]),
      obj("Bonus",None,[label("",14,210,22,7,"86EFAC")],active=False)]),
   obj("Icon",(0,20),[box(96,96,7,"FFFFFF","icon_item_WarToken","WinScreens")]),
   button("Buy",(0,-90),170,52,7,"1D4ED8",[obj("Cost",None,[label("",18,150,40,8,bold=True)])])]))

# The texts, in their own block of each language file.
TEXTS={
  "EVENT_POPUP_TITLE":("Events","Événements"),
  "EVENT_TAB_REQUEST":("Requests","Demandes"),
  "EVENT_TAB_SPEND_CRYSTALS":("Spend crystals","Dépenser des cristaux"),
  "EVENT_TAB_SPEND_SOULS":("Gain souls","Gagner des âmes"),
  "EVENT_TAB_TOKENS":("War tokens","Jetons de guerre"),
  "EVENT_TOKEN_SHOP_TITLE":("War tokens for the invasion","Jetons de guerre pour l'invasion"),
  "EVENT_REQUEST_TITLE":("Dorav's requests","Les demandes de Dorav"),
  "EVENT_REQUEST_PACKS":("Exchange your coins","Échangez vos pièces"),
  "EVENT_COIN":("Coins","Pièces"),
  "EVENT_SPEND_CRYSTALS_TITLE":("Spend crystals, earn rewards","Dépensez des cristaux, gagnez des récompenses"),
  "EVENT_SPEND_SOULS_TITLE":("Gain souls, earn rewards","Gagnez des âmes, gagnez des récompenses"),
  "CLAIM":("Claim","Réclamer"),
  "EVENT_LOGIN_TITLE":("Login event","Événement de connexion"),
  "XMAS_LOGIN_TITLE":("Christmas calendar (level {0}+)","Calendrier de Noël (niveau {0}+)"),
  "SHOP_WAR_TOKEN_TITLE_FORMAT":("{0} war tokens","{0} jetons de guerre"),
  "SHOP_RESOURCES_BONUS_FORMAT":("+{0} bonus","+{0} en bonus"),
}
BEGIN,END="# Live events' screens","# End of the live events' screens"
write_texts(TEXTS,BEGIN,END)
