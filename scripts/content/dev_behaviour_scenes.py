# Writes the developer scenes of small test behaviours: "TestMovement" (a
# parallax of shapes with a hero moved from the keyboard, layer switches,
# scrolling background tiles, a frozen clip pose, the scene loader trial and
# the self-hit trial),
# "TestCloud" (the cloud harnesses), both going back to the developer scene
# with their "Back" control, and "TestRestart" (starts the game over from
# its first scene). All are reached from the developer scene. Run from the
# repository root.
import json

def world(name, pos, comps=None, children=None):
    o = {"name": name}
    if pos is not None: o["position"] = list(pos)
    o["components"] = comps or []
    if children: o["children"] = children
    return o

def shape(w, h, color, order, label=None):
    c = {"type": "ShapeRenderer", "shape": "Rect", "width": w, "height": h, "color": color, "sortingOrder": order}
    if label: c.update({"label": label, "labelSize": 14})
    return c

BACK = {"type": "DevSceneBackButton"}

def test_movement():
    camera = world("WorldCamera", (0, 0, -10), [{"type": "Camera", "orthographic": True, "orthographicSize": 5,
                                                 "depth": 0, "cullingMask": "Default"}])
    # Three tiles of 12 units, drifting left; one that leaves the view
    # jumps 1.6 widths to the right.
    tiles = [world("Tile%d" % (i + 1), (-12 + 12 * i, 1, 0), [shape(12, 6, color, 0), {"type": "BackgroundRepeater", "velocity": [-2, 0, 0]}])
             for i, color in enumerate(["1E3A8A", "1D4ED8", "2563EB"])]
    background = world("BG", None, [], tiles)
    middle = world("MG", None, [], [world("Hill%d" % i, (x, -1.5, 0), [shape(5, 2.5, "166534", 10)]) for i, x in enumerate([-6, 0, 6])])
    hero = world("Hero", (0, -2, 0), [shape(1, 2, "F59E0B", 20, "Hero"),
                                      {"type": "ClipAnimation", "clips": "templates/clips/4201_1_Clips"},
                                      {"type": "TestAnimationSampler", "animationName": "Run", "frame": 15},
                                      {"type": "SimpleMoveInput", "moveSpeed": 4, "fog": "Fog", "FG": "FG", "MG": "MG", "BG": "BG"}])
    front = world("FG", None, [], [world("Grass", (0, -4.5, 0), [shape(20, 1, "14532D", 30)])])
    fog = world("Fog", None, [shape(20, 12, "CBD5E180", 40)])
    # The scene loader trial outlives the scene (P loads this scene again,
    # from any later scene), so it is a root of its own.
    # T hits the self-hit trial's fighter, which its world set-up makes.
    return [camera, background, middle, hero, front, fog,
            world("Back", None, [BACK, {"type": "TestStatsAndDamage"}, {"type": "TestStatsAndDamageWorld"}]),
            world("SceneLoaderTrial", None, [{"type": "TestSceneLoader"}])]

def test_cloud():
    return [world("CloudHarnesses", None, [
        {"type": "CloudAuthTest"},
        {"type": "CloudUserDataSavingOperationTest"},
        {"type": "ArenaApiTest", "characterName": "", "eligible": False, "createTime": 0},
        {"type": "UserDataTest", "exp": 0, "level": 1},
        {"type": "ZipTest", "sampleText": "The quick brown fox jumps over the lazy dog"},
        BACK])]

def test_restart():
    # Starts the game over from the first scene the boot leads to.
    return [world("Restart", None, [{"type": "Test"}])]

if __name__ == "__main__":
    for name, scene in (("TestMovement", test_movement()), ("TestCloud", test_cloud()), ("TestRestart", test_restart())):
        with open("data/scenes/%s.json" % name, "w") as f:
            json.dump(scene, f, indent=1)
            f.write("\n")
