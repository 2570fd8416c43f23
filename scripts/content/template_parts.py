# The pieces the screen scripts build their templates from, and the writer
# of their text blocks in the language files.
import json, os

def obj(name, pos=None, comps=None, children=None, active=None):
    o={"name":name,"layer":"UI"}
    if pos is not None: o["position"]=[pos[0],pos[1],0]
    if active is not None: o["active"]=active
    o["components"]=comps or []
    if children: o["children"]=children
    return o
def box(w,h,depth,color,sprite="white",atlas="AtlasElement"):
    return {"type":"Sprite","atlas":atlas,"sprite":sprite,"width":w,"height":h,"depth":depth,"color":color}
def label(text,size,w,h,depth,color="FFFFFF",**kw):
    c={"type":"Label","text":text,"fontSize":size,"width":w,"height":h,"depth":depth,"color":color,"overflow":"ShrinkContent"}; c.update(kw); return c
def caption(key,size,w,h,depth,**kw):
    return [label("",size,w,h,depth,**kw),{"type":"LocalizedLabel","key":key}]
def touch(): return {"type":"TouchArea","resizeToWidget":True}
def button(name,pos,w,h,depth,color,children,active=None):
    return obj(name,pos,[box(w,h,depth,color,"button_normal"),touch(),{"type":"Button","pressedScale":0.95}],children,active)
def text_button(name,pos,w,h,depth,color,key):
    return button(name,pos,w,h,depth,color,[obj("Label",None,caption(key,18,w-10,h-8,depth+1,bold=True))])
def close_button(pos,depth,name="Close"):
    return button(name,pos,44,44,depth,"991B1B",[obj("Label",None,[label("X",18,34,36,depth+1)])])
def writer(folder):
    def write(path,o):
        full=os.path.join(folder,path+'.json'); os.makedirs(os.path.dirname(full),exist_ok=True)
        with open(full,'w') as f: json.dump(o,f,indent=1); f.write('\n')
    return write

# Writes the texts (key -> (English, French)) between the two marker lines
# of each language file, replacing the block written before.
def write_texts(texts,begin,end):
    for language,pick in (("English",0),("French",1)):
        path='data/i18n/%s.txt'%language
        lines=open(path,encoding='utf-8').read().split("\n")
        block=[begin]+["%s = %s"%(key,pair[pick]) for key,pair in texts.items()]+[end]
        if begin in lines:
            start=lines.index(begin); lines[start:lines.index(end,start)+1]=block
        else:
            while lines and lines[-1]=="": lines.pop()
            lines+=[""]+block+[""]
        open(path,'w',encoding='utf-8').write("\n".join(lines))

# Writes the badge into a hub template as text after the button whose label
# line is `anchor`, so that the rest of the file stays as it is; a template
# that already holds a badge of that kind is left alone.
def insert_badge(path,anchor,kind,badge):
    import re
    text=open(path).read()
    if kind in text: return
    at=text.index(anchor)
    found=re.compile(r'\n( *)\}\n( *)\]\n( *)\}').search(text,at)
    indent=found.group(3)
    snippet=json.dumps(badge,indent=1).replace("\n","\n"+indent)
    text=text[:found.end()]+",\n"+indent+snippet+text[found.end():]
    json.loads(text)
    open(path,'w').write(text)
