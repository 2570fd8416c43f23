# Writes the community rewards popup: the like, invite, share and join-group panels with
# their reward tables and received marks, and the share tier rows.
# Run from the repository root.
import json, os
D='data/templates/GUIPrefabsLocal/Popups'
def obj(name, pos=None, comps=None, children=None, active=None):
    o={"name":name,"layer":"UI"}
    if pos is not None: o["position"]=[pos[0],pos[1],0]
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
def button(name,pos,textKey,w=150,h=44,depth=14,color="1877F2"):
    return obj(name,pos,[sprite("button_normal",w,h,depth,color=color,spriteType="Sliced"),{"type":"TouchArea","resizeToWidget":True},
                         {"type":"Button","pressedScale":0.95}],
               [obj("Label",None,caption(textKey,18,w-12,h-8,depth+1,bold=True,overflow="ShrinkContent"))])
# A reward: its icon and bold amount side by side.
def reward(name,pos,depth=14):
    return obj(name,pos,[{"type":"Widget","width":140,"height":56,"pivot":"Left"},{"type":"Table","paddingX":6}],
               [obj("Icon",None,[sprite("icon_item_Soul",52,52,depth,atlas="WinScreens")]),
                obj("Quantity",None,[label("",20,80,30,depth,alignment="Left")])])
def received(pos,depth=15):
    return obj("Received",pos,[sprite("check_mark",36,36,depth,atlas="WinScreens")],
               [obj("Label",(64,0),caption("RECEIVED",18,90,28,depth,alignment="Left",color="34D399"))],active=False)
def panel(name,pos,titleKey,comp,children):
    return obj(name,pos,[sprite("panel_bg",420,220,11,spriteType="Sliced",color="374151"),comp],
               [obj("Title",(0,84),caption(titleKey,22,380,32,13,bold=True))]+children)

like=panel("Like",(-220,120),"FB_LIKE_TITLE",
  {"type":"FacebookLikeContainer","btn_like":"Like","wg_received":"Received","lb_quantiy":"Reward/Quantity","sp_icon":"Reward/Icon","table":"Reward"},
  [reward("Reward",(-150,10)),received((-120,10)),button("Like",(0,-70),"BTN_FB_LIKE")])
join=panel("Join",(220,120),"FB_JOIN_TITLE",
  {"type":"FacebookLoginContainer","btn_login":"Join","wg_received":"Received","lb_quantiy":"Reward/Quantity","sp_icon":"Reward/Icon","table":"Reward"},
  [reward("Reward",(-150,10)),received((-120,10)),button("Join",(0,-70),"BTN_FB_JOIN")])
invite=panel("Invite",(-220,-120),"FB_INVITE_TITLE",
  {"type":"FacebookInviteContainer","btn_invite":"Invite","wg_received":"Received","lb_quantiy":"Reward/Quantity","sp_icon":"Reward/Icon",
   "sp_maxicon":"Most/Icon","table":"Reward","lb_desc":"Most/Desc","table_desc":"Most"},
  [reward("Reward",(-190,30)),received((-160,30)),
   obj("Most",(-190,-22),[{"type":"Widget","width":380,"height":34,"pivot":"Left"},{"type":"Table","paddingX":6}],
       [obj("Desc",None,[label("",15,300,30,14,alignment="Left",color="D1D5DB")]),
        obj("Icon",None,[sprite("icon_item_Soul",30,30,14,atlas="WinScreens")])]),
   button("Invite",(0,-76),"BTN_FB_INVITE")])
def shareRow(i):
    return obj("Row%d"%i,(-190,40-34*i),[{"type":"Widget","width":380,"height":32,"pivot":"Left"},
      {"type":"FacebookShareRewardRow","lb_title":"Title","lb_quantity":"Reward/Quantity","sp_icon":"Reward/Icon","table":"Reward","wg_received":"Received"}],
      [obj("Title",(70,0),[label("",16,140,28,14,alignment="Left")]),
       obj("Reward",(160,0),[{"type":"Widget","width":120,"height":32,"pivot":"Left"},{"type":"Table","paddingX":4}],
           [obj("Icon",None,[sprite("icon_item_Soul",40,40,14,atlas="WinScreens")]),
            obj("Quantity",None,[label("",16,70,26,14,alignment="Left")])]),
       obj("Received",(340,0),[sprite("check_mark",26,26,15,atlas="WinScreens")],active=False)])
share=panel("Share",(220,-120),"FB_SHARE_TITLE",{"type":"FacebookShareContainer","btn_share":"Share"},
  [shareRow(i) for i in range(3)]+[button("Share",(0,-80),"BTN_FB_SHARE",h=40)])

popup=obj("FacebookCommunityPopup",None,
  [{"type":"FacebookCommunityPopup","btn_close":"Panel/Close","FacebookLikeContainer":"Panel/Like","FacebookInviteContainer":"Panel/Invite",
    "FacebookShareContainer":"Panel/Share","FacebookLoginContainer":"Panel/Join"},
   {"type":"Widget","width":1280,"height":720},{"type":"Panel","depth":60}],
  [obj("Mask",None,[sprite("white",1280,720,0,color="00000099"),{"type":"TouchArea","resizeToWidget":True}]),
   obj("Panel",None,[sprite("white",920,600,1,color="1F2937")],
     [obj("Title",(0,268),caption("FB_COMMUNITY_REWARDS",28,600,40,2,bold=True)),
      like,join,invite,share,
      button("Close",(410,268),"BTN_CLOSE_MARK",w=56,h=44,color="B91C1C")])])
with open(os.path.join(D,'FacebookCommunityPopup.json'),'w') as f: json.dump(popup,f,indent=1); f.write('\n')
