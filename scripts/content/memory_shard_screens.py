# Writes the memory shards' templates and content: the mirror picture, the new shard
# popup, the memory shard screen with its mirror and clip views, the story popup, the
# drop's flight template, the two shard materials, the shard pictures and the story clip.
# Run from the repository root.
import json, os
G='data/templates/GUIPrefabs/MemoryShard'
def obj(name, pos=None, comps=None, children=None, active=None, scale=None):
    o={"name":name,"layer":"UI"}
    if pos is not None: o["position"]=[pos[0],pos[1],pos[2] if len(pos)>2 else 0]
    if scale is not None: o["scale"]=[scale,scale,1]
    if active is not None: o["active"]=active
    o["components"]=comps or []
    if children: o["children"]=children
    return o
def box(w,h,depth,color,**kw):
    c={"type":"Sprite","atlas":"AtlasElement","sprite":"white","width":w,"height":h,"depth":depth,"color":color}; c.update(kw); return c
def label(text,size,w,h,depth,**kw):
    c={"type":"Label","text":text,"fontSize":size,"width":w,"height":h,"depth":depth,"color":"FFFFFF"}; c.update(kw); return c
def caption(key,size,w,h,depth,**kw):
    return [label("",size,w,h,depth,**kw),{"type":"LocalizedLabel","key":key}]
def touch(): return {"type":"TouchArea","resizeToWidget":True}
def button(name,pos,key,w=160,h=48,depth=20,color="B45309"):
    return obj(name,pos,[box(w,h,depth,color),touch(),{"type":"Button","pressedScale":0.95}],
               [obj("Label",None,caption(key,18,w-10,h-8,depth+1,bold=True,overflow="ShrinkContent"))])
# The two popups that stand outside the popup cameras bring their own camera,
# drawn above every popup camera, on a layer of their own.
TOP="UI5"
def on_layer(o,layer):
    o["layer"]=layer
    for c in o.get("children",[]): on_layer(c,layer)
    return o
def own_camera(o):
    o["children"].insert(0,obj("Camera",None,[{"type":"Camera","orthographic":True,"orthographicSize":360,"depth":5,"cullingMask":TOP},{"type":"UiCamera"}]))
    return on_layer(o,TOP)
def write(folder,path,o):
    full=os.path.join(folder,path+'.json'); os.makedirs(os.path.dirname(full),exist_ok=True)
    with open(full,'w') as f: json.dump(o,f,indent=1); f.write('\n')
def text(path,o,ext='.json'):
    full='data/'+path+ext; os.makedirs(os.path.dirname(full),exist_ok=True)
    with open(full,'w') as f: json.dump(o,f); f.write('\n')

# The shard pictures: four pieces of one mirror, each its own colour (per hero the same art).
for n,(size,color) in enumerate([((240,300),"5B8DEFFF"),((300,200),"8B5CF6FF"),((260,200),"38BDF8FF"),((220,300),"A78BFAFF")],1):
    text('GUITextures/MemoryShard/mirror_1001_shard_%d'%n,{"size":list(size),"color":color})
# The materials of shard pictures on the screen: missing ones dark, collected ones dimmed.
text('Effect/UI/memoryShard_piece_uncollected',{"name":"memoryShard_piece_uncollected","floats":{"_greyValue":1,"_alpha":0.8}},'.txt')
text('Effect/UI/memoryShard_piece_collected',{"name":"memoryShard_piece_collected","floats":{"_greyValue":0.35,"_alpha":1}},'.txt')
# The story clip.
text('VideoClip/Story1',{"duration":4,"label":"STORY 1"})

# The mirror picture: four pictures, an effect per shard, the whole-mirror effect and
# four question anchors; the layouts of the hero groups place them.
# The shard effects are glows drawn by the interface (its templates hold no particle
# systems): each sits on its shard's picture, the whole-mirror one over the frame.
def glow(name,w,h,color):
    return obj(name,None,[box(w,h,33,color)],active=False)
write(G,'MirrorEffectView',obj("MirrorEffectView",None,
  [{"type":"Widget","width":760,"height":620},
   {"type":"MirrorEffectView","shard":["Shard1","Shard2","Shard3","Shard4"],"fxShard":["FxShard1","FxShard2","FxShard3","FxShard4"],
    "fxShardFull":"FxShardFull","iconQuestion":["Icon1","Icon2","Icon3","Icon4"]}],
  [obj("Frame",None,[box(760,620,31,"1E293BFF")])]+
  [obj("Shard%d"%i,None,[{"type":"Texture","width":200,"height":200,"depth":32}]) for i in range(1,5)]+
  [glow("FxShard%d"%i,230,230,"BFDBFE90") for i in range(1,5)]+
  [glow("FxShardFull",760,620,"E0E7FF50")]+
  [obj("Icon%d"%i,pos) for i,pos in enumerate([(-300,0),(0,-180),(0,180),(300,0)],1)]))

# The new shard popup, over the battle.
write(G,'CollectNewShardPopup',own_camera(obj("CollectNewShardPopup",None,
  [{"type":"Widget","width":1280,"height":720},{"type":"Panel","depth":80},
   {"type":"CollectNewShardPopup","wg_shard":"Content/Shard","btn_mask":"Mask","wgContent":"Content","lb_name":"Info/Name",
    "lb_desc":"Info/Desc","container3d":"Background3d","tweenInfoContainer":"Info","tweenShard":"Content/Shard",
    "flashFxContainer":"Flash","FX_SHARD_DURATION":0.2}],
  [obj("Mask",None,[box(1280,720,0,"000000C0"),touch()]),
   obj("Background3d",(0,0),[],active=False),
   obj("Flash",(0,0),[],active=False),
   obj("Content",(0,60),[],[obj("Shard",None,[{"type":"Widget","width":760,"height":620},
       {"type":"TweenScale","from":[0.4,0.4,1],"to":[0.55,0.55,1],"duration":0.3,"enabled":False}],scale=0.55)],active=False),
   obj("Info",(0,-250),[box(700,130,10,"111827E0"),{"type":"TweenAlpha","from":0,"to":1,"duration":0.3,"enabled":False}],
     [obj("Name",(0,35),[label("",26,660,36,11,bold=True,color="FCD34D")]),
      obj("Desc",(0,-20),[label("",18,660,60,11,overflow="ShrinkContent")]),
      obj("Hint",(0,-55),caption("MEMORYSHARD_TAP_TO_CLOSE",14,660,20,11,color="9CA3AF"))],active=False)])))

# One mirror of the screen.
write(G,'MemoryShardMirrorView',obj("MemoryShardMirrorView",None,
  [box(580,230,30,"1F2937FF"),
   {"type":"MemoryShardMirrorView","lb_name":"Name","btn_view":"View","wg_shard":"Shard","lb_available":"NotAvailable",
    "btn_question":["Questions/Q1","Questions/Q2","Questions/Q3","Questions/Q4"]}],
  [obj("Shard",(-90,0),[{"type":"Widget","width":760,"height":620}],scale=0.34),
   obj("Name",(180,80),[label("",22,220,32,33,bold=True,color="FCD34D",overflow="ShrinkContent")]),
   obj("NotAvailable",(150,0),caption("MEMORYSHARD_NOT_AVAILABLE",22,240,40,33,color="9CA3AF")),
   button("View",(180,-70),"MEMORYSHARD_VIEW_STORY",w=180,depth=34),
   # Where the buttons stand until the picture's anchors place them.
   obj("Questions",None,[],[obj("Q%d"%i,pos,[box(36,36,36,"F59E0BFF"),touch(),{"type":"Button","pressedScale":0.9}],
       [obj("Label",None,[label("?",22,30,30,37,bold=True)])]) for i,pos in enumerate([(-190,0),(-90,-60),(-90,60),(10,0)],1)])]))

# One story clip of the screen.
write(G,'ClipStoryView',obj("ClipStoryView",None,
  [box(560,300,30,"1F2937FF"),
   {"type":"ClipStoryView","lb_name":"Name","btn_play":"Play","Texture":"Video"}],
  [obj("Video",None,[{"type":"Texture","width":540,"height":280,"depth":31}]),
   obj("Name",(0,110),caption("CLIP_1_NAME",22,520,32,33,bold=True)),
   button("Play",(0,-20),"MEMORYSHARD_PLAY_CLIP",w=140,depth=34)]))

# The screen: tabs, the mirrors and the clips.
def tab(name,pos,depth=14):
    return obj(name,pos,[box(150,48,depth,"374151FF"),touch(),{"type":"MemoryShardPopupTabView","toggle":"Toggle","wg_active":"Active","lb_tab":"Idle"}],
      [obj("Toggle",None,[{"type":"Toggle","group":7}]),
       obj("Active",None,[box(150,48,depth+1,"B45309FF")],[obj("Label",None,[label("",18,140,40,depth+2,bold=True)])]),
       obj("Idle",None,[label("",18,140,40,depth+2,color="D1D5DB")])])
def scroll(name,pos,h,inner):
    return obj(name,pos,[{"type":"Widget","width":1240,"height":h},{"type":"Panel","depth":42,"clipping":"SoftClip","clipRegion":[-620,-h/2,1240,h]},
                         {"type":"ScrollView"},touch()],[inner])
write(G,'MemoryShardPopup',obj("MemoryShardPopup",None,
  [{"type":"MemoryShardPopup","CharacterMirrorContainer":"Mirrors","ClipStoryContainer":"Clips","resourcesContaine":"ResourcesContainer",
    "TabViews":["Tabs/Shard","Tabs/Clip"]},
   {"type":"Widget","width":1280,"height":720},{"type":"Panel","depth":40}],
  [obj("Mask",None,[box(1280,720,0,"0B1320FF"),touch()]),
   obj("ResourcesContainer",(0,320),[{"type":"Widget","width":1280,"height":80}]),
   obj("Tabs",(0,250),[],[tab("Shard",(-90,0)),tab("Clip",(90,0))]),
   obj("Mirrors",(0,-40),[{"type":"CharacterMirrorContainer","lb_characterName":"HeroName","ScrollView":"Scroll","table":"Scroll/Table",
                            "lb_comingsoon":"ComingSoon"}],
     [obj("HeroName",(0,230),[label("",22,600,30,41,bold=True,color="FCD34D")]),
      scroll("Scroll",(0,-30),500,obj("Table",(0,245),[{"type":"Table","columns":2,"paddingX":10,"paddingY":5,"pivot":"Top"}])),
      obj("ComingSoon",(0,0),caption("COMING_SOON",28,600,40,43,color="9CA3AF"),active=False)]),
   obj("Clips",(0,-40),[{"type":"ClipStoryContainer","table":"Scroll/Table","ScrollView":"Scroll"},{"type":"MenuPageController"}],
     [scroll("Scroll",(0,-30),500,obj("Table",(0,245),[{"type":"Table","columns":2,"paddingX":10,"paddingY":5,"pivot":"Top"}]))],
     active=False)]))

# The story popup.
write(G,'ViewMemoryShardStoryPopup',own_camera(obj("ViewMemoryShardStoryPopup",None,
  [{"type":"Widget","width":1280,"height":720},{"type":"Panel","depth":90},
   {"type":"ViewMemoryShardStoryPopup","wg_shard":"Shard","btn_back":"Back","lb_text":"Story/Scroll/Text","tweenPosition":"Story/Scroll/Text",
    "tweenWidget":"Story","wg_bgFx":"BackgroundFx","ScrollView":"Story/Scroll"}],
  [obj("Mask",None,[box(1280,720,0,"05070DF0"),touch()]),
   obj("BackgroundFx",None,[]),
   obj("Shard",(-300,0),[{"type":"Widget","width":760,"height":620}],scale=0.6),
   obj("Story",(300,0),[{"type":"Widget","width":560,"height":520},{"type":"TweenAlpha","from":0,"to":1,"duration":0.3,"enabled":False}],
     [obj("Scroll",None,[{"type":"Widget","width":540,"height":480},{"type":"Panel","depth":91,"clipping":"SoftClip","clipRegion":[-270,-240,540,480]}],
        [obj("Text",(0,0),[label("",20,520,460,92,alignment="Left",overflow="ResizeHeight"),
                          {"type":"TweenPosition","from":[0,0,0],"to":[0,0,0],"duration":90,"enabled":False}])])]),
   button("Back",(560,300),"BTN_BACK",w=120,depth=95)])))

# The drop's flight: its tuning, on a template that is only read.
write('data/templates','Effect/Effect Other/MemoryShard/MemoryShardScriptConfig',{"name":"MemoryShardScriptConfig","components":[
  {"type":"EffectGameObjectItem","initialSize":1},
  {"type":"EaseMove","tuning":{
    "slowMotionStartFrame":30,"slowMotionDurationInFrames":20,"slowMotionTimeScale":0.4,
    "moveTowardCornerDurationInFrames":24,"lookatSpeed":12,"progressFuncName":"EaseOutQuad","xAxisFuncName":"EaseInOutSine","yAxisFuncName":"EaseOutCubic",
    "moveTowardTargetStartFrame":34,"moveTowardTargetDurationInFrames":10,"shakeStartFrame":24,"shakeDurationInFrames":10,
    "shake_decay":0.004,"shake_intensity":0.06,"scaleStartFrame":24,"scaleDurationInFrames":10,"scaleTo":0.6,
    "hitVfxPlayAtFrame":44,"hitVfxLoopPlayAtFrame":44,"camZoom1AtFrame":34,"camZoom1EaseInDuration":0.2,"camZoom1HoldDuration":0.3,
    "camZoom1Zoom":1.2,"camZoom1EndDuration":0.3,"camZoom2EaseInDuration":0.2,"camZoom2HoldDuration":0.2,"camZoom2Zoom":1.35,
    "stopAnimationAtFrame":44,"stopAnimationTransitionDurationInFrames":6,"bodyShardScaleFrom":0,"bodyShardScaleTo":1,
    "bodyShardScaleDurationInFrames":10,"anchorDisappearAtFrame":70,"endAtFrame":80,
    "shakeCameraDatas":[{"startFrame":44,"strength":0.25,"duration":0.3,"vibrato":12,"smoothness":0.1,"randomness":90,
                         "randomInitialAngle":True,"rotation":{"x":0,"y":0,"z":1},"configId":0}],
    "soundFxs":[{"startFrame":44,"clip":"Sound/Fighter/behit_1","volume":1}],
    "destinationCenterOffset":{"x":3,"y":2,"z":0}}}]})

# The developers' panel over the battle's HUD: two 100 x 100 buttons in the top left
# corner of the 1280 x 720 view, "Spawn" above "Destroy". Its texts are the tool's own.
def tool_button(name,pos,text):
    return obj(name,pos,[box(100,100,20,"374151"),touch(),{"type":"Button","pressedScale":0.95}],
               [obj("Label",None,[label(text,18,90,40,21,bold=True)])])
write(G,'MemoryShardEffectConfig',obj("MemoryShardEffectConfig",None,
  [{"type":"Widget","width":1280,"height":720},{"type":"Panel","depth":90},
   {"type":"MemoryShardEffectConfig","btnSpawn":"Spawn","btnDestroy":"Destroy"}],
  [tool_button("Spawn",(-590,310),"Spawn"),tool_button("Destroy",(-590,210),"Destroy")]))
