# Writes the card-draw result popup, its opening objects (the pack and the
# single card), the two card templates, the high-grade light, the item
# display on a card's front, the card faces' pictures for
# every card kind, and the popup's texts in English and French.
# Run from the repository root.
import json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from template_parts import obj, box, label, caption, touch, button, writer, write_texts

write=writer('data/templates')
MATERIALS='Effect/UI/Card/Materials'

CARD_W,CARD_H=130,182
# Card kind suffix -> (card face, pack, light) colours.
KINDS={
    "weapon":("B91C1C","7F1D1D","FCA5A580"),
    "armor":("1D4ED8","1E3A8A","93C5FD80"),
    "accessory":("7E22CE","581C87","D8B4FE80"),
    "cosmeticWeapon":("EA580C","9A3412","FDBA7480"),
    "cosmeticArmor":("0284C7","075985","7DD3FC80"),
    "cosmeticWing":("DB2777","9D174D","F9A8D480"),
    "rune":("059669","065F46","6EE7B780"),
    "pet":("65A30D","3F6212","BEF26480"),
    "oreRune":("57534E","292524","D6D3D180"),
    "ancient":("D97706","92400E","FDE68A80"),
}

def pictures():
    folder=os.path.join('data',MATERIALS)
    os.makedirs(folder,exist_ok=True)
    for suffix,(face,pack,light) in KINDS.items():
        for name,size,colour in (("card_back_",(CARD_W,CARD_H),face),("card_pack_",(240,300),pack),
                                 ("card_light_",(CARD_W+50,CARD_H+50),light)):
            with open(os.path.join(folder,name+suffix+'.txt'),'w') as f:
                json.dump({"size":list(size),"color":colour},f); f.write('\n')

def face(w,h,depth,texture):
    """A picture widget that shows its card material's main texture."""
    return [{"type":"Texture","width":w,"height":h,"depth":depth},
            {"type":"CardFaceRenderer","material":{"name":"card_texture_"+texture,
                                                   "textures":{"_MainTex":MATERIALS+"/card_"+texture+"_weapon"}}}]

def opening(name,joints):
    """An opening object: the pack face and the card places under All_joint."""
    return obj(name,None,[{"type":"Widget","width":240,"height":300}],[
        obj("Pack",None,face(240,300,22,"pack"),[obj("Mark",None,[label("?",64,120,80,23,bold=True)])]),
        obj("All_joint",None,[],[obj("Joint%d"%i,p) for i,p in enumerate(joints)]),
    ])

def pack_joints():
    top=[(-375+150*i,110) for i in range(6)]
    bottom=[(-300+150*i,-110) for i in range(5)]
    return top+bottom

def card(name,rim):
    view={"type":"DrawShopBoughtCardView","mesh":"Mesh","joint":"Joint","clipIdle":"Idle","clipDone":"Done",
          "clipAction":"Action","clipAction2":"Action2","delaySetToDone":0.2}
    return obj(name,None,[{"type":"Widget","width":CARD_W,"height":CARD_H},view],[
        obj("Mesh",None,face(CARD_W,CARD_H,32,"back"),[
            obj("Rim",None,[box(CARD_W+8,CARD_H+8,31,rim)]),
            obj("Mark",None,[label("?",56,80,80,33,bold=True)]),
        ]),
        obj("Joint",None,[{"type":"Widget","width":CARD_W,"height":CARD_H}]),
    ])

def light():
    return obj("CardLightShine",None,face(CARD_W+50,CARD_H+50,30,"light"))

def card_core():
    view={"type":"ItemInfo3DCoreView","sp_rarity":"Rarity","sp_icon":"Icon","wg_info":"Info","lb_name":"Info/Name",
          "lb_quantity":"Info/Quantity"}
    return obj("CardCore",None,[{"type":"Widget","width":CARD_W,"height":CARD_H},view],[
        obj("Front",None,[box(CARD_W,CARD_H,32,"334155")]),
        obj("Rarity",(0,18),[box(112,112,33,"6B7280",sprite="item_frame_COMMON",atlas="WinScreens")]),
        obj("Icon",(0,18),[box(96,96,34,"FFFFFF",sprite="icon_item_Soul",atlas="WinScreens")]),
        obj("Info",None,[{"type":"Widget","width":CARD_W,"height":40}],[
            obj("Name",(0,-62),[label("",16,124,28,35,bold=True)]),
            obj("Quantity",(40,62),[label("",16,44,22,35,bold=True)]),
        ]),
    ])

def popup():
    view={"type":"DrawShopBoughtPopup","closeBtn":"Close","closeBtnLarge":"Done","openAllBtn":"OpenAll",
          "btnBuyMore":"BuyMore","bgSingle":"BgSingle","bgPack":"BgPack","packContainer":"Frame/Cards/Opening",
          "packCardContainer":"Frame/Cards/Dealt","_3DContainer":"Frame/Cards",
          "frameSingle.switchFrame":12,"frameSingle.endFrame":24,"framePack.switchFrame":20,"framePack.endFrame":36,
          "fxCardHighDuration":0.7}
    return obj("DrawShopBoughtPopup",None,[{"type":"Widget","width":1280,"height":720},{"type":"Panel","depth":70},view],[
        obj("Mask",None,[box(1280,720,0,"000000C0"),touch()]),
        obj("BgSingle",None,[box(520,520,1,"1E293B")]),
        obj("BgPack",None,[box(1220,560,1,"1E293B")]),
        obj("Frame",None,[{"type":"Widget","width":1280,"height":720}],[
            obj("Cards",None,[{"type":"Widget","width":1280,"height":720}],[
                obj("Opening",(0,0),[{"type":"Widget","width":10,"height":10}]),
                obj("Dealt",(0,0),[{"type":"Widget","width":10,"height":10}]),
            ]),
        ]),
        # The done buttons take open-all's place once every card is open.
        button("Close",(600,320),56,56,50,"4B5563",[obj("Label",None,[label("X",28,44,44,51,bold=True)])],False),
        button("Done",(0,-300),220,60,50,"15803D",[obj("Label",None,caption("BTN_OK",24,200,44,51,bold=True))],False),
        button("OpenAll",(0,-300),220,60,50,"2563EB",[obj("Label",None,caption("DRAW_OPEN_ALL",24,200,44,51,bold=True))]),
        button("BuyMore",(260,-300),220,60,50,"B45309",[obj("Label",None,caption("DRAW_BUY_MORE",24,200,44,51,bold=True))],False),
    ])

pictures()
write('GUIPrefabs/Shop/CardDraw/CardPack',opening("CardPack",pack_joints()))
write('GUIPrefabs/Shop/CardDraw/CardPack2',opening("CardPack2",[(0,0)]))
write('GUIPrefabs/Shop/CardDraw/Card1',card("Card1","FACC15"))
write('GUIPrefabs/Shop/CardDraw/Card2',card("Card2","94A3B8"))
write('GUIPrefabs/Shop/CardDraw/CardLightShine',light())
write('GUIPrefabs/Shop/CardCore',card_core())
write('GUIPrefabs/Shop/DrawShopBoughtPopup',popup())

TEXTS={
  "DRAW_OPEN_ALL":("Open all","Tout ouvrir"),
  "DRAW_BUY_MORE":("Draw again","Tirer encore"),
  # The names a relic and the cosmetics drawn on a card go by, beside the slots' names.
  "EQUIPMENT_TYPE_ANCIENT":("Relic","Relique"),
  "EQUIPMENT_TYPE_COSMETIC_WEAPON":("Weapon look","Apparence d'arme"),
  "EQUIPMENT_TYPE_COSMETIC_CHEST_ARMOR":("Armour look","Apparence d'armure"),
  "EQUIPMENT_TYPE_COSMETIC_HELMET":("Helmet look","Apparence de casque"),
  "EQUIPMENT_TYPE_COSMETIC_WING":("Wings","Ailes"),
}
BEGIN,END="# Card draw results","# End of the card draw results"
write_texts(TEXTS,BEGIN,END)
