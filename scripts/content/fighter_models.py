#!/usr/bin/env python3
"""Writes the fighter models of data/templates/Characters/ and their clip tables,
and the relic skills of data/templates/Skills/Equipments/Ancients/ with the
tether's line effect.

The committed JSON is the source of truth; this script is how the models were
first laid out, and rerunning it rewrites every model from the tables below.
Hero 1's hand-authored skill records are kept as they stand in its model and
serve as the pattern of the other heroes' moves, weapon passives and
passives.

The models take their art and their sounds from fighter_art.py and
battle_sounds.py: run them after it, in that order.

Run from the repository root: python3 scripts/content/fighter_models.py
"""

import copy
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
CHARACTERS = ROOT / "data/templates/Characters"
CLIPS = ROOT / "data/templates/clips"

FPS = 30.0
HERO_PATTERN = "1_1"

# --- scene parts -----------------------------------------------------------

# The clips every fighter's state machine plays, with their lengths in seconds.
FIGHTER_CLIPS = [
    ("Spawn", 1.2, False), ("Idle", 1.0, True), ("Run", 0.6, True), ("Dash", 0.4, False),
    ("BeHit", 0.4, False), ("Knockdown", 1.0, False), ("Stun", 1.0, True), ("Shackle", 1.0, True),
    ("Die", 1.0, False), ("Fall_Loop", 0.4, True), ("Fall_Idle", 0.3, False),
]
# The jumps and the win pose only heroes play.
HERO_CLIPS = [
    ("Idle_Jump", 0.8, False), ("Jump2", 0.6, False), ("Jump_Loop", 0.4, True), ("Jump_Fall", 0.4, False),
    ("Victory", 2.0, False),
]
# The arcane form's ray plays its three phases under these names.
ARCANE_RAY_CLIPS = [("Attack_Startup", 0.3, False), ("Attack_Loop", 0.5, True), ("Attack_Recovery", 0.4, False)]
# Hero 2's rain and fall skills cast in the air play these; its jump queues
# the fall loop behind them.
HERO2_AIR_SKILL_CLIPS = [("Skill3_Air", 0.8, False), ("Skill4_Air", 0.8, False)]
# Hero 1's dash and shadow slashes end on their own recovery.
HERO1_SLASH_RECOVERY_CLIPS = [("Skill8_recovery", 0.4, False)]
# The clips a hero plays beyond every hero's.
# Hero 4 dashes through the air under its own animation.
HERO4_AIR_DASH_CLIPS = [("Dash_Air", 0.4, False)]
OWN_HERO_CLIPS = {"1_1": HERO1_SLASH_RECOVERY_CLIPS, "2_1": HERO2_AIR_SKILL_CLIPS, "3_2": ARCANE_RAY_CLIPS, "4_1": HERO4_AIR_DASH_CLIPS}


def movement(hero, move_speed):
    if not hero:
        return {"type": "SimpleMovementConfigData", "moveSpeed": move_speed, "maxMoveSpeed": -1.0}
    return {
        "type": "MovementConfigData", "moveSpeed": move_speed, "maxMoveSpeed": -1.0,
        "jumpHeight": 2.5, "jumpDurationMaxHeight": 0.35, "jumpDurationLandGround": 0.28, "jumpDistance": 4.0,
        "jumpXSpeed": 4.0, "dashJumpHeight": 3.0, "dashJumpDurationMaxHeight": 0.38,
        "dashJumpDurationLandGround": 0.31, "dashJumpDistance": 6.0, "dashDistance": 4.0, "dashDuration": 0.5,
        "dashBlendTime": 0.35,
    }


def collider_column():
    return {
        "type": "ColliderConfigData", "radius": 0.5,
        "sphere0.y": 0.5, "sphere0.feet": True,
        "sphere1.y": 1.0,
        "sphere2.y": 1.5, "sphere2.head": True,
    }


def wing_joint(key):
    """The joint a hero's cosmetic wing hangs on: "Chest_M" for hero groups 2
    to 4, "spine_01" for the others."""
    return "Chest_M" if int(key.split("_")[0]) in (2, 3, 4) else "spine_01"


def children(width, height, look, wing=None):
    """The named parts a fighter's view, effects and materials look up, and
    the fighter's look, a shape of its own over the body; a hero's back also
    carries the joint its wing hangs on."""
    wings = [{"name": wing, "position": [0, round(height * 0.6, 3), 0]}] if wing else []
    return [
        {"name": "All_joint"},
        {"name": "spine01_joint", "position": [0, round(height * 0.55, 3), 0]},
        *wings,
        {"name": "HeadPivot", "position": [0, round(height + 0.2, 3), 0]},
        {"name": "body", "position": [0, round(height * 0.5, 3), 0]},
        {"name": "Shape", "position": [0, round(height * 0.5, 3), 0], "components": [look]},
        {"name": "head", "position": [0, round(height * 0.85, 3), 0]},
        {"name": "weapon", "position": [round(width * 0.5, 3), round(height * 0.5, 3), 0]},
        {"name": "hand_r", "position": [round(width * 0.5, 3), round(height * 0.5, 3), 0]},
    ]


# A burst where a monster or pet falls, and where a boss or mini-boss
# appears; a hero's arrival and fall have their own effects in the dungeon.
BURST_FX = "Effect/Fx/Spark"
# The clip component tells its effects player of the spawn and death clips
# only (animMode 1).
CLIP_ANIMATION_MODE = 1


def vector(*values):
    return dict(zip("xyz", values))


def effect(frame, path, offset=(0, 0, 0), on_ground=False, facing_killer=False):
    return {"frame": frame, "vfxPrefabPath": path, "vfxOffset": vector(*offset), "playOnGround": on_ground,
            "deathFacingBackwardAttacker": facing_killer}


def shake(frame, strength, duration):
    return {"frame": frame, "cameraFxStrength": vector(*strength), "cameraFxDuration": duration, "cameraFxVibrato": 10,
            "cameraFxSmoothness": 0.01, "cameraFxRandomness": 0.0, "cameraFxUseRandomInitialAngel": False,
            "cameraFxRotation": vector(0, 0, 0)}


def effects(announced):
    played = [{"animationName": "Die", "effectConfigs": [effect(0, BURST_FX)], "soundConfigs": []}]
    if announced:
        played.insert(0, {"animationName": "Spawn", "effectConfigs": [effect(0, BURST_FX)], "soundConfigs": []})
    return {"type": "EffectFollowAnimationConfig", "animMode": CLIP_ANIMATION_MODE, "animationConfigs": played}


# A hero's own effects: dust where it lands from its arrival, and its fall
# burst, turned away from the killer. Both shake the camera lightly.
def hero_effect_path(key, name):
    return f"Effect/Skill/{key}/{name}"


def hero_effects(key):
    return {
        "type": "EffectFollowAnimationConfig", "animMode": CLIP_ANIMATION_MODE,
        "animationConfigs": [
            {"animationName": "Spawn", "soundConfigs": [],
             "effectConfigs": [effect(18, hero_effect_path(key, "Arrival"), on_ground=True)]},
            {"animationName": "Die", "soundConfigs": [],
             "effectConfigs": [effect(6, hero_effect_path(key, "Fall"), (0.4, 0.8, 0), facing_killer=True)]},
        ],
        "cameraAnimationConfigs": [
            {"animationName": "Spawn", "cameraShakeConfigs": [shake(18, (0.15, 0.15), 0.25)], "slowMotionConfigs": []},
            {"animationName": "Die", "cameraShakeConfigs": [shake(6, (0.3, 0.2), 0.4)], "slowMotionConfigs": []},
        ],
    }


def hero_effect_template(name, flips):
    components = [{"type": "EffectGameObjectItem", "initialSize": 2},
                  {"type": "ParticleAutoReturnToPool", "timeToLive": 1},
                  {"type": "ParticleSystem", "duration": 0.5, "startLifetime": 0.5}]
    if flips:
        components.append({"type": "ParticleRotation", "mode": "FLIP"})
    return {"name": name, "components": components, "children": [{"name": "Burst"}]}


HERO_SOUND = "Sound/Fighter/"
# Frames between two footsteps: two steps per run cycle (0.6 s).
FOOTSTEP_INTERVAL = 9


def sound(state, path, frame=0, interval=0, order=0):
    return {"frame": frame, "stateName": state, "soundClipPath": HERO_SOUND + path, "intervalInFrames": interval,
            "order": order}


def hero_sounds(key):
    entries = [sound("Run", f"step_{n}", interval=FOOTSTEP_INTERVAL, order=n) for n in (1, 2, 3)]
    entries += [sound("JumpFall", f"jump_{key}"), sound("Die", f"die_{key}"), sound("Landing", "landing"),
                sound("BeHit", "behit_1"), sound("BeHit", "behit_2"), sound("Dash", f"dash_{key}", frame=2)]
    return {"type": "SoundEffectFollowCharacterState", "soundEffectConfigs": entries}


# The colour a fighter is drawn in: the hero blue, monsters red, the
# stronger ones orange, pets green.
HERO_COLOUR = "3070E0"
MONSTER_COLOURS = {"mob": "D03030", "miniboss": "F08C20", "boss": "F06A10", "pet": "40B050"}


def look(name, hero, size):
    width, height = size
    colour = HERO_COLOUR if hero else MONSTER_COLOURS[{MOB: "mob", MINIBOSS: "miniboss", BOSS: "boss", PET: "pet"}[size]]
    return {"type": "ShapeRenderer", "shape": "Rect", "width": width, "height": height, "color": colour, "labelColor": "FFFFFF",
            "sortingOrder": 10 if hero else 5, "label": name, "labelSize": 14}


def model(key, name, hero, size, move_speed, death, material, active, passive=None):
    width, height = size
    # The skill records come first: tools and tests address them by position.
    components = [{"type": "ActiveSkillEventFrameConfig", "name": name, "skillConfigs": active}]
    if passive:
        components.append({"type": "PassiveSkillEventFrameConfig", "name": f"{name} passives", "skillConfigs": passive})
    components += [
        movement(hero, move_speed),
        collider_column(),
        {"type": "BoxCollider", "centerY": round(height / 2, 3), "sizeX": width, "sizeY": height},
        {"type": "ClipAnimation", "clips": f"templates/clips/{key}_Clips"},
        {"type": "MaterialConfig", "originalMaterialPath": material,
         "cursedMaterialPath": "Materials/InGame/Mat_character_cursed",
         "freezeMaterialPath": "Materials/InGame/Mat_character_frozen"},
        {"type": "CharacterDeathConfigData", "deathDuration": death},
    ]
    if hero:
        components += [hero_effects(key), hero_sounds(key)]
    else:
        components.append(effects(size in (MINIBOSS, BOSS)))
    return {"name": f"{key}_Prefab", "components": components, "children": children(width, height, look(name, hero, size),
                                                                            wing_joint(key) if hero else None)}


# --- skill records ---------------------------------------------------------

# A knock lands only when its level is strictly above the target's weight:
# heroes and mobs weigh 1, bosses 100, so level 2 knocks all but the bosses.
KNOCK_LEVEL = 2.0


def knockback(distance=0.3, duration=0.1, success_rate=None):
    rule = {"triggerType": 0, "modifierType": 0, "knockbackLevel": KNOCK_LEVEL, "knockbackDashDistance": distance,
            "knockbackDashDuration": duration}
    if success_rate is not None:
        rule["successRate"] = success_rate
    return rule


# --- on-hit rules: what a hit does to its target beyond the knock -----------

def stun_rule(success_rate, duration):
    return {"triggerType": 0, "modifierType": 2, "successRate": success_rate, "stunDuration": duration}


def knockdown_rule(height, distance, down=0.6):
    """A knock-up of that height and distance, the target down for `down` seconds."""
    return {"triggerType": 0, "modifierType": 1, "knockdownLevel": KNOCK_LEVEL, "knockdownJumpHeight": height,
            "knockdownJumpDurationReachMaxHeight": 0.25, "knockdownJumpDurationLandGround": 0.3,
            "knockdownJumpDistance": distance, "knockdownDuration": down}


def shackle_rule(success_rate, duration):
    return {"triggerType": 0, "modifierType": 3, "successRate": success_rate, "shackleDuration": duration,
            "shacklePlayVfx": False}


def status_rule(modifier_type, kind, duration, success_rate, **fields):
    return {"triggerType": 0, "modifierType": modifier_type,
            "configString": buff_text(kind, duration, success_rate=success_rate, **fields)}


def burn_rule(success_rate, scale):
    return status_rule(7, "Burn", 3.0, success_rate, interval=1.0, damageScale=scale, playVfx=True)


def poison_rule(duration, success_rate, slow, scale):
    return status_rule(42, "Poison", duration, success_rate, movementSpeedBonus=slow, damageInterval=1.0,
                       damageScale=scale, playVfx=True)


def bleed_rule(success_rate, scale):
    return status_rule(24, "Bleed", 3.0, success_rate, interval=1.0, damageScale=scale, damageType="Physical")


def cold_burn_rule(success_rate, slow, scale):
    return status_rule(22, "ColdBurn", 3.0, success_rate, movementSpeedBonus=slow, burnInterval=1.0,
                       burnDamageScale=scale, playVfx=True)


def frost_rule(success_rate, freeze, slow, stacks):
    """Slows the target; the stacks-th frost in a row freezes it for `freeze` seconds."""
    return status_rule(43, "Frost", 3.0, success_rate, freezeDuration=freeze, movementSpeedBonus=slow,
                       freezeStack=stacks)


def curse_rule(success_rate, duration, attack, speed):
    return status_rule(11, "Cursed", duration, success_rate, attackBonus=attack, movementSpeedBonus=speed)


def armour_break_rule(success_rate, duration, bonus):
    return status_rule(6, "Def", duration, success_rate, bonus=bonus)


def scream_rule(success_rate, duration, attack, speed, damage):
    return status_rule(13, "Scream", duration, success_rate, attackBonus=attack, movementSpeedBonus=speed,
                       damageMultiplier=damage)


def melee(frame, power, ahead=1.0, width=2.0, height=1.5, hits=3, rules=None):
    """A hitbox; its rules reach the targets it hits (a hitbox applies no rule unless it triggers on hit)."""
    # A hitbox's x is mirrored so that a negative x lies in front of the caster.
    return {"eventType": 0, "frame": frame, "actionFrameConfig": {
        "actionType": 0, "damageMultiplier": power, "maxEnemyHitCount": hits,
        "meleeRelativePositionToCharacter": {"x": -ahead, "y": 1.0}, "meleeDimension": {"x": width, "y": height},
        "timeToLive": 0.1, "shouldTriggerOnHitTarget": True,
        "hitboxModifiersConfig": {"modifierConfigs": rules if rules is not None else [knockback()],
                                  "allyModifierConfigs": []}}}


def projectile_shot(projectile, velocity, burst=None, impact=None, **fields):
    """What a shot flies as: its picture, its bursts, its speed and size."""
    shot = {"rangerProjectileAssetPath": projectile}
    if burst:
        shot["rangerProjectileDestroyVfxAssetPath"] = burst
    if impact:
        shot["rangerProjectileImpactVfxAssetPath"] = impact
    shot.update({"rangerProjectileVelocity": {"x": velocity, "y": 0.0}, "rangerProjectileHitboxRadius": 0.3,
                 "rangerProjectileSpawnPositionRelativeToCharacter": {"x": 0.8, "y": 1.0}})
    shot.update(fields)
    return shot


def ranged(frame, power, projectile, speed=10.0, burst=None, impact=None, rules=None, shot_fields=None):
    shot = projectile_shot(projectile, speed, burst, impact, **(shot_fields or {}))
    return {"eventType": 0, "frame": frame, "actionFrameConfig": {
        "actionType": 1, "damageMultiplier": power, "maxEnemyHitCount": 1,
        "meleeRelativePositionToCharacter": {"x": -1.0, "y": 1.0}, "meleeDimension": {"x": 2.0, "y": 1.5},
        "timeToLive": 1.5, "rangerProjectileConfigString": json.dumps(shot, separators=(",", ":")),
        "hitboxModifiersConfig": {"modifierConfigs": rules if rules is not None else [knockback()],
                                  "allyModifierConfigs": []},
        "shouldTriggerOnHitTarget": True}}


def eruption(frame, power, width, height, time_to_live, rules):
    """The hitbox of an eruption raised under an enemy (where its skill puts it)."""
    return {"eventType": 0, "frame": frame, "actionFrameConfig": {
        "actionType": 0, "damageMultiplier": power, "maxEnemyHitCount": 1,
        "meleeRelativePositionToCharacter": {"x": 0.0, "y": 1.0}, "meleeDimension": {"x": width, "y": height},
        "timeToLive": time_to_live, "hitboxModifiersConfig": {"modifierConfigs": rules, "allyModifierConfigs": []},
        "shouldTriggerOnHitTarget": True}}


def burning_ground(frame, power, width, time_to_live):
    """A strip of ground that hurts whoever stands on it, without knocks or rules."""
    return acting(melee(frame, power, 0.0, width, 1.0, 3, rules=[]),
                  meleeRelativePositionToCharacter={"x": 0.0, "y": 0.5}, timeToLive=time_to_live,
                  shouldTriggerOnHitTarget=False)


def lob(height, rise, fall, distance):
    return {"jumpHeight": height, "jumpDurationReachMaxHeight": rise, "jumpDurationLandGround": fall,
            "jumpDistance": distance}


BLOOD_SHARD = "Effect/Projectile/2000001_1/BloodShard"
# A blood shard stuns and shackles what it hits.
SHARD_BIND = [{"triggerType": 0, "modifierType": 2, "stunDuration": 1.0}, {"triggerType": 0, "modifierType": 3,
              "successRate": 1.0, "shackleDuration": 1.0, "shacklePlayVfx": False}]
# Two fans of six blood shards, one opening each way.
SHARD_FANS = {"starupTime": 0.4, "waveCount": 2, "waveInterval": 0.9, "delaySpawnProjectile": 0.1,
              "spawnInfos": [{"projectileIndex": 1, "projectileCount": 6, "spawnCenter": {"x": 0.0, "y": 2.0},
                              "spawnRadius": 1.2, "spawnAngle": 100.0, "initialAngle": angle, "spawnMode": mode,
                              "spawnInterval": 0.06, "launchMode": 0, "delayLaunch": 0.2, "projectileSpeed": 9.0}
                             for angle, mode in ((100.0, 1), (-100.0, -1))],
              "spawnerPickingMode": 2, "spawnerList": "1,2", "initialAngleAmplitude": 0.0, "initialAngleDensity": 1}
COLOSSUS_SKILL1 = "Assets.Scripts.Krel.Combat.Skills.Logic.Monster2000001.Monster2000001Skill1"


def colossus_part(kind, **value):
    """A pack, row or wave of the colossus's spike rows, as its skill reads them."""
    return {"__type__": f"{COLOSSUS_SKILL1}+{kind}, krel", "__value__": value}


def blood_bond_rule():
    """Binds the hit target to the caster, draining it while the link lasts."""
    bond = buff_config("BloodBond", 3.0, isLifeCycleDependOnParentSkill=False, damageScale=0.02, interval=0.5,
                       jointNames="spine01_joint")
    # The buff's class is spelt "BloodBound".
    bond["buffConfig"]["__type__"] = "Assets.Scripts.Krel.Combat.Skills.BloodBoundBuffConfig, krel"
    return {"triggerType": 0, "modifierType": 39, "configString": json.dumps(bond, separators=(",", ":"))}


def colossus_skills():
    def spike_wave(start, x, width, step, rows, picking, row_list):
        return colossus_part("Wave", startupTime=start, center={"x": x, "y": 1.0}, size={"x": width, "y": 0.0},
                             randomStep=step, rowCount=rows, interval=0.8, rowPickingMode=picking, rowList=row_list,
                             delaySpawnProjectile=0.3, delayLaunchProjectile=0.0, startupFrameIndex=0)

    def blood_lob(height, rise, distance, fall, floating):
        return {"jumpHeight": height, "jumpDurationReachMaxHeight": rise, "jumpDistance": distance,
                "jumpDurationLandGround": fall, "floatingDuration": floating}

    def blood_wave(delay, direction, whole, waves, interval, normal, blood, override, order, pool, pool_list,
                   area, mode, spawn_interval, amplitude, density):
        return {"delayStart": delay, "normalProjectileIndex": 1, "bloodProjectileIndex": 2, "directionMode": direction,
                "applyDirectionForWholeWave": whole, "maxWave": waves, "waveInterval": interval,
                "normalProjectileCount": normal, "bloodProjectileCount": blood, "overrideTrajectory": override,
                "trajectoryOrder": order, "trajectoryPool": pool, "trajectoryList": pool_list,
                "applyTrajectoryForWholeWave": whole, "spawnCenterPos": {"x": 0.0, "y": 2.0},
                "spawnAreaSize": area, "spawnMode": mode, "spawnInterval": spawn_interval, "bloodPositionY": 0.3,
                "distanceAmplitude": amplitude, "distanceDensity": density}

    return [
        # Rows of spikes rising from the ground in three waves.
        skill("Monster2000001Skill1", "2000001_1_1", "Skill1", 36, 14, 24,
              [acting(melee(0, 1.2, 0.0, 0.8, 2.0, 3), meleeRelativePositionToCharacter={"x": 0.0, "y": 1.0},
                      timeToLive=0.6)] +
              [vfx(0, f"Effect/Skill/2000001_1/{name}", height=0.0) for name in ("SpikeWarning", "Spike", "SpikeBreak")],
              duration=3.0,
              extras=json.dumps({
                  "packs": [colossus_part("Pack", projectileCount=3, gapBetweenProjectile=1.0),
                            colossus_part("Pack", projectileCount=1, gapBetweenProjectile=0.0)],
                  "rows": [colossus_part("Row", packCount=2, gapBetweenPack=2.0, spawnMode=1, spawnDuration=0.5,
                                         packPickingMode=2, packList="1"),
                           colossus_part("Row", packCount=3, gapBetweenPack=1.5, spawnMode=4, spawnDuration=0.4,
                                         packPickingMode=1, packList="1,2")],
                  "waves": [spike_wave(0.3, -4.0, 4.0, 5, 2, 2, "1,2"), spike_wave(0.6, 4.0, 4.0, 3, 2, 0, ""),
                            spike_wave(1.2, 0.0, 2.0, 3, 1, 1, "2")]}),
              channelingDuration=1.2),
        # A ring of blood shards overhead and a spiral of them at the chest.
        skill("Monster2000001Skill1_1", "2000001_1_2", "Skill1_1", 36, 14, 24,
              [placed_shot(0, 1.0, BLOOD_SHARD, (0.0, 0.0), 0.3, 2.0, [knockback()]),
               vfx(0, "Effect/Skill/2000001_1/ShardWarning", height=0.0)],
              scaleTime=1.25, duration=2.5,
              extras=json.dumps({"starupTime": 0.5, "waveCount": 2, "waveInterval": 0.8, "delaySpawnProjectile": 0.2,
                                 "spawnInfos": [
                                     {"projectileIndex": 1, "projectileCount": 5, "spawnCenter": {"x": 0.0, "y": 4.0},
                                      "spawnRadius": 1.5, "spawnAngle": 120.0, "initialAngle": 180.0, "spawnMode": 1,
                                      "spawnInterval": 0.08, "launchMode": 0, "delayLaunch": 0.3, "projectileSpeed": 8.0},
                                     {"projectileIndex": 1, "projectileCount": 8, "spawnCenter": {"x": 0.0, "y": 2.5},
                                      "spawnRadius": 1.0, "spawnAngle": 315.0, "initialAngle": 0.0, "spawnMode": -1,
                                      "spawnInterval": 0.05, "launchMode": 1, "delayLaunch": 0.4, "projectileSpeed": 6.0}],
                                 "spawnerPickingMode": 1, "spawnerList": "1,2", "initialAngleAmplitude": 20.0,
                                 "initialAngleDensity": 5}),
              channelingDuration=1.2),
        skill("Monster2000001Skill1_2", "2000001_1_3", "Skill1_2", 40, 16, 28,
              [placed_shot(0, 1.1, BLOOD_SHARD, (0.0, 0.0), 0.3, 2.5, SHARD_BIND),
               vfx(0, "Effect/Skill/2000001_1/ShardBreak", height=0.0)],
              duration=3.0, extras=json.dumps(SHARD_FANS), channelingDuration=1.3333),
        # Blood orbs and drops lobbed in waves; where they land the ground pools.
        skill("Monster2000001Skill2", "2000001_1_4", "Skill2", 45, 18, 30,
              [placed_shot(0, 1.0, "Effect/Projectile/2000001_1/BloodOrb", (0.0, 2.0), 0.35, 3.0, [knockback()]),
               placed_shot(0, 0.8, "Effect/Projectile/2000001_1/BloodDrop", (0.0, 2.0), 0.35, 3.0, [knockback()]),
               acting(melee(0, 0.3, 0.0, 2.0, 0.6, 3), meleeRelativePositionToCharacter={"x": 0.0, "y": 0.3},
                      timeToLive=2.0),
               vfx(0, "Effect/Skill/2000001_1/BloodPool", height=0.0),
               vfx(0, "Effect/Skill/2000001_1/BloodPoolBreak", height=0.0)],
              duration=4.0,
              extras=json.dumps({"trajectory": [blood_lob(3.0, 0.5, 5.0, 0.6, 0.0), blood_lob(4.0, 0.6, 7.0, 0.7, 0.1),
                                                blood_lob(2.0, 0.4, 3.0, 0.5, 0.0)],
                                 "spawnWaveConfigs": [
                                     blood_wave(0.4, 2, False, 3, 0.5, 2, 1, 3, 1, 0, "", {"x": 1.0, "y": 0.5}, 1, 0.1,
                                                2.0, 3),
                                     blood_wave(0.2, 3, True, 2, 0.6, 1, 2, 1, 0, 1, "1,2", {"x": 0.5, "y": 0.5}, 0, 0.0,
                                                1.0, 2)]}),
              channelingDuration=1.5),
        # Three seeking shots that bind what they hit to the colossus by blood.
        skill("Monster2000001Skill8", "2000001_1_5", "Skill8", 60, 24, 45,
              [placed_shot(frame, 0.6, "Effect/Projectile/2000001_1/BloodLinkShot", (x, 2.5), 0.3, 3.0,
                           [blood_bond_rule()]) for frame, x in ((24, -1.0), (30, 1.0))] +
              [follow_bone(0, "Effect/Skill/2000001_1/BloodAura", "spine01_joint", 2.0)],
              duration=4.0,
              extras=json.dumps({"launchingIntervalInFrames": 6, "projectileCount": 3, "speed": 9.0,
                                 "maxSteeringForce": 1.5, "mass": 1.0, "angleThreshold": 8.0, "angularSpeed": 0.0,
                                 "initAngle": 45.0, "openAngle": 60.0, "minAngle": 10.0, "chaseMode": 0,
                                 "seekMinDistance": 0.5, "isRecordPath": True, "pathInterval": 0.05,
                                 "isAutoClearBloodOnFinish": True}),
              channelingDuration=2.0),
        # Turns to stone for a stronger guard, then breaks out.
        skill("Monster2000001DefSkill", "2000001_1_6", "Skill6", 30, 6, 24,
              [self_buff(6, 0.3, 6.0), vfx(0, "Effect/Skill/2000001_1/Stone", height=0.0)],
              duration=2.0,
              extras=json.dumps({"delayTransform": 0.3, "delayDetransform": 1.5, "breakAnimName": "Break",
                                 "delayPlayBreakAnim": 1.2, "frameAnimDetransform": 20}),
              channelingDuration=2.0),
        basic_attack("2000001_1", 7, 2.0, 4.0)]


GATE_BLADE = "Effect/Projectile/3100_1_Blade"


def gate_blade(ahead, height):
    """The gatekeeper's blade: a little larger than a stone, loosed from that point."""
    return {"rangerProjectileHitboxRadius": 0.4,
            "rangerProjectileSpawnPositionRelativeToCharacter": {"x": ahead, "y": height}}


# A thrown flask or bomb lands between these arcs, the nearer the target the lower.
SHORT_LOB = lob(1.5, 0.4, 0.4, 2.0)
LONG_LOB = lob(3.0, 0.6, 0.6, 8.0)


def follow_bone(frame, path, bone, seconds=30.0):
    """An effect that rides on one of the caster's bones for up to that long."""
    return {"eventType": 15, "frame": frame, "vfxFollowBoneString": json.dumps(
        {"assetPath": path, "timeToLiveInSeconds": seconds, "boneNames": [bone]}, separators=(",", ":"))}


def placed_shot(frame, power, projectile, spawn_at, radius, time_to_live, rules):
    """A projectile its skill places and launches itself; the hitbox rides on it."""
    x, y = spawn_at
    return acting(melee(frame, power, 0.0, 1.0, 1.0, 1, rules=rules), actionType=1,
                  meleeRelativePositionToCharacter={"x": 0.0, "y": 1.0}, timeToLive=time_to_live,
                  rangerProjectileConfigString=json.dumps(
                      {"rangerProjectileAssetPath": projectile, "rangerProjectileVelocity": {"x": 0.0, "y": 0.0},
                       "rangerProjectileHitboxRadius": radius,
                       "rangerProjectileSpawnPositionRelativeToCharacter": {"x": x, "y": y}},
                      separators=(",", ":")))


def camera_shake(frame, strength, duration):
    """The camera shakes as the frame plays."""
    fx = {"__type__": "Assets.Scripts.Krel.Combat.Skills.CameraShakeConfig, krel",
          "__value__": {"cameraFxType": "Shake", "cameraFxStrength": {"x": strength, "y": strength},
                        "cameraFxDuration": duration, "cameraFxVibrato": 10, "cameraFxRandomness": 90.0}}
    return {"eventType": 9, "frame": frame, "cameraFxConfigString": json.dumps({"cameraFxConfig": fx}, separators=(",", ":"))}


def hero_sound(frame, name):
    """One of the heroes' own sounds, at full volume and speed."""
    return {"eventType": 2, "frame": frame, "sfxPath": HERO_SOUND + name, "sfxVolume": 1.0, "sfxSpeed": 1.0}


def compact(fields):
    """Extras written without spaces, as some records were."""
    return json.dumps(fields, separators=(",", ":"))


def acting(frame_record, **fields):
    """A damage frame with fields of its action set apart from its helper's."""
    frame_record["actionFrameConfig"].update(fields)
    return frame_record


def move(frame, distance, end, only_while=""):
    """A move; with only_while, one that acts only while that animation plays."""
    record = {"eventType": 4, "frame": frame, "moveDistance": distance, "moveEndFrame": end}
    if only_while:
        record["moveExtras"] = only_while
    return record


def self_buff(frame, bonus, duration):
    return buff_frame(frame, "Attack", duration, bonus=bonus)


def vanish(frame, duration):
    return buff_frame(frame, "Vanish", duration)


def buff_config(kind, duration, mode=("Self", {}), success_rate=1.0, **fields):
    """The buff description of the kind on the targets of the mode."""
    target_mode, area = mode
    value = {"type": kind,
             "buffTargetModeInfo": {"__type__": f"Assets.Scripts.Krel.Combat.Skills.{target_mode}BuffTargetModeInfoConfig, krel",
                                    "__value__": {"targetMode": target_mode, **area}},
             "duration": duration, "successRate": success_rate, **fields}
    return {"buffConfig": {"__type__": f"Assets.Scripts.Krel.Combat.Skills.{kind}BuffConfig, krel", "__value__": value}}


def buff_text(kind, duration, mode=("Self", {}), success_rate=1.0, **fields):
    """The buff description as its JSON text."""
    return json.dumps(buff_config(kind, duration, mode, success_rate, **fields), separators=(",", ":"))


def buff_frame(frame, kind, duration, mode=("Self", {}), **fields):
    """A buff of the kind on the targets of the mode (the caster itself unless told)."""
    return {"eventType": 10, "frame": frame, "buffString": buff_text(kind, duration, mode, **fields)}


def shock_rule(success_rate, duration, slow, amplifier):
    """A hit shocks its target: slowed by `slow` and taking `amplifier` more damage for `duration` seconds."""
    return {"triggerType": 0, "modifierType": 23,
            "configString": buff_text("Shock", duration, success_rate=success_rate, movementSpeedBonus=slow,
                                      additionalDamageAmplifier=amplifier)}


def spawn(frame, monster, count, delay, interval, amplitude=3.0, density=None):
    config = {"spawnMonsterCount": count, "spawnMonsterId": monster, "spawnXAxisAmplitude": amplitude,
              "spawnXAxisDensity": density if density is not None else count, "coordinateOrigin": "CasterPosition",
              "interval": interval,
              "spawnDelay": delay}
    return {"eventType": 3, "frame": frame, "spawnMonsterConfigString": json.dumps(config, separators=(",", ":"))}


def suicide(frame):
    return {"eventType": 19, "frame": frame}


def move_toward(frame, speed, duration, after_animation, skip_animation):
    """A move along the direction the skill answers, at a fixed speed."""
    return {"eventType": 6, "frame": frame, "moveTowardDirectionSpeed": speed,
            "moveTowardDirectionDuration": duration, "moveTowardDirectionReachTargetPosition": False,
            "moveTowardDirectionPlayAnimationName": after_animation,
            "moveTowardDirectionSkipAnimationName": skip_animation}


def leap(frame, height, rise, fall, distance):
    """One jump of that height and distance, rising and falling in those seconds."""
    return {"eventType": 5, "frame": frame, "jumpCount": 1, "jumpHeight": height, "jumpDurationReachMaxHeight": rise,
            "jumpDurationLandGround": fall, "jumpDistance": distance}


def fly_up(frame, duration):
    """A rise back to the spawn height over duration seconds."""
    return {"eventType": 13, "frame": frame, "flyUpwardString": json.dumps({"duration": duration})}


def poison_around(frame, radius, duration, slow, interval, scale):
    """Poison on the enemies within radius of the caster's body."""
    return buff_frame(frame, "Poison", duration, mode=("Enemy", {"relativePositionToCaster": {"x": 0.0, "y": 1.0},
                                                                 "radius": radius}),
                      movementSpeedBonus=slow, damageInterval=interval, damageScale=scale, playVfx=False,
                      damageType="Magical")


def hp_drop_attack_rule(scale_power, threshold):
    """While health is below threshold of its maximum, attack rises by the base attack x scale_power."""
    rule = {"scalePower": scale_power, "hpThreshold": threshold}
    return {"triggerType": 2, "modifierType": 17, "hpDropAttackBuffConfigString": json.dumps(rule, separators=(",", ":"))}


# Longer than any battle: a passive that runs from its cast to the battle's end.
WHOLE_BATTLE = 3600.0
WHOLE_BATTLE_FRAMES = int(WHOLE_BATTLE * FPS)


def passive_skill(cls, sid):
    record = skill(cls, sid, "", 0, 0, 0, [])
    record["duration"] = WHOLE_BATTLE
    return record


def teleport(frame, appear, ahead, mode=1):
    """Vanishes at the frame and appears `ahead` beyond the target (mode 1) or its caster (mode 0)."""
    return {"eventType": 7, "frame": frame, "appearAtFrame": appear, "teleportMode": mode,
            "teleportDestinationRelativePosition": {"x": ahead, "y": 0.0}}


def skill(cls, sid, animation, length, active, recovery, frames, rules=None, **extra):
    record = {"skillClassName": cls, "skillStatsId": sid, "animationName": animation, "scaleTime": 1.0,
              "duration": round(length / FPS, 4), "animationActiveFrame": active,
              "animationRecoveryFrame": recovery, "animationLengthInFrame": length,
              "eventFrameConfigs": frames, "modifierConfigs": rules or []}
    record.update(extra)
    return record


def rekeyed(record, old, new, cls=None):
    """A copy of another model's record under this model's key."""
    copied = copy.deepcopy(record)
    copied["skillStatsId"] = new + copied["skillStatsId"][len(old):]
    if cls:
        copied["skillClassName"] = cls
    return copied


# --- heroes ----------------------------------------------------------------

PROJECTILE = "Effect/Projectile/SwordWave"
BURST = "Effect/Projectile/SwordWaveBurst"
IMPACT = "Effect/Projectile/SwordWaveImpact"
STONE = "Effect/Projectile/GoblinStone"
ARCANE_SPHERE = "Effect/Projectile/ArcaneSphere"
ARCANE_BURST = "Effect/Projectile/ArcaneShotBurst"
ARCANE_IMPACT = "Effect/Projectile/ArcaneShotImpact"


def pattern():
    prefab = json.loads((CHARACTERS / "Group_1/1/1_1_Prefab.json").read_text())
    found = {}
    for component in prefab["components"]:
        if component["type"] in ("ActiveSkillEventFrameConfig", "PassiveSkillEventFrameConfig"):
            found[component["type"]] = component
    return found


def number(record):
    return int(record["skillStatsId"].rsplit("_", 1)[1])


# The first three blows of a combo knock back one time in five, the last always.
COMBO_KNOCK = [knockback(success_rate=0.2)]


def combo(cls, key, n, ranged_combo):
    frame = (8, 8, 9, 12)[n - 1]
    length = (20, 20, 21, 24)[n - 1]
    rules = COMBO_KNOCK if n < 4 else None
    hit = (ranged(frame, 1.0, PROJECTILE, 12.0, BURST, IMPACT, rules) if ranged_combo
           else melee(frame, 1.0, rules=rules))
    return skill(cls, f"{key}_{n}", f"Attack{n}", length, frame, frame + 6, [hit],
                 runIgnoreInputWindowStartFrame=0, runIgnoreInputWindowEndFrame=frame)


def active(cls, key, n, hit, length=36, active_frame=12, **extra):
    animation = "Tier1_Skill1" if n == 8 else f"Skill{n}"
    return skill(cls, f"{key}_{1000 + n}", animation, length, active_frame, active_frame + 9, hit, **extra)


def hero_moves(key, moves, base):
    """Dash, dash attack, jump (and second jump) and jump attacks from hero 1's."""
    records = []
    for record in base:
        n = number(record)
        if n in moves:
            records.append(rekeyed(record, HERO_PATTERN, key, moves[n]))
    return records


def hero(key, combos, moves, actives, passives, base_active, base_passive, extra=None):
    records = [combo(cls, key, n, ranged_combo) for n, (cls, ranged_combo) in enumerate(combos, start=1)]
    records += hero_moves(key, moves, base_active)
    if extra:
        records += extra
    records += [rekeyed(r, HERO_PATTERN, key) for r in base_active if 500 <= number(r) <= 518]
    # An active is (class, frames) or (class, frames, further fields of its record).
    records += [active(a[0], key, n, a[1], **(a[2] if len(a) > 2 else {})) for n, a in enumerate(actives, start=1)]
    records.sort(key=number)
    passive = [rekeyed(r, HERO_PATTERN, key) for r in base_passive if number(r) in passives]
    return records, passive


def weapon_passives(records):
    """A weapon passive runs from the hero's spawn to the battle's end."""
    for record in records:
        if 500 <= number(record) <= 518:
            record["skillClassName"] = "DefaultPassiveSkill"
            record["duration"] = WHOLE_BATTLE


def heroes():
    base = pattern()
    base_active = base["ActiveSkillEventFrameConfig"]["skillConfigs"]
    weapon_passives(base_active)
    base_passive = base["PassiveSkillEventFrameConfig"]["skillConfigs"]
    all_passives = range(2001, 2010)
    made = {}
    made["1_1"] = ("Max", base_active, base_passive, 1.0)

    bolt = [ranged(12, 1.6, PROJECTILE, 12.0, BURST, IMPACT)]
    made["2_1"] = ("Ruzoz",) + hero(
        "2_1",
        [("DefaultRangerSkill", True), ("DefaultRangerSkill", True), ("Character2ComboAttack3", False),
         ("DefaultRangerSkill", True)],
        {10: "DefaultMeleeSkill", 11: "DefaultMeleeSkill", 20: "DefaultMeleeSkill", 30: "DefaultMeleeSkill",
         31: "DefaultMeleeSkill"},
        [("DefaultRangerSkill", bolt),
         # Vanishes in a leap, a blade left behind, and lands striking; what it hits is stunned.
         ("Character2Skill2",
          [move(0, 2.0, 6),
           acting(ranged(3, 0.8, PROJECTILE, 0.0, BURST, IMPACT, rules=[],
                         shot_fields={"rangerProjectileHitboxRadius": 0.4,
                                      "rangerProjectileSpawnPositionRelativeToCharacter": {"x": 0.0, "y": 1.0}}),
                  meleeRelativePositionToCharacter={"x": 0.0, "y": 1.0}, timeToLive=1.0),
           vfx(26, "Effect/Skill/2_1/Arrival", True, 1.0, -0.5), melee(28, 1.8, 1.2, 2.5, 2.0, rules=[]),
           camera_shake(28, 0.3, 0.25)],
          {"length": 48, "modifierConfigs": [knockback(0.2), {"triggerType": 0, "modifierType": 2, "stunDuration": 0.8}],
           "extras": compact({"invisibleStartTime": 0.1, "invisibleDuration": 0.8, "startVelocity": {"x": 8.0, "y": 6.0},
                              "gravity": -20.0})}),
         # Star rain covers the ground from the caster to 8 ahead, twice; the second pushes farther.
         ("Character2Skill3", [melee(12, 2.0, 4.0, 8.0, 3.0, 6, []), melee(18, 2.0, 4.0, 8.0, 3.0, 6, [])],
          {"modifierConfigs": [knockback(), knockback(1.2)], "extras": json.dumps({"castingAnimationOnAir": "Skill3_Air"})}),
         ("Character2Skill4",
          [ranged(14, 2.0, PROJECTILE, 10.0, BURST, IMPACT,
                  shot_fields={"rangerProjectileVelocity": {"x": 10.0, "y": -4.0}, "rangerProjectileHitboxRadius": 0.5,
                               "rangerProjectileSpawnPositionRelativeToCharacter": {"x": 0.3, "y": 1.5}})],
          {"extras": json.dumps({"castingAnimationOnAir": "Skill4_Air"})}),
         ("Character2Skill5", [ranged(10, 1.2, PROJECTILE, 12.0, BURST, IMPACT)],
          {"duration": 1.6,
           "extras": compact({"numberOfProjectile": [4, 7], "frame": [6, 18],
                              "velocity": [{"x": 3.0, "y": -9.0}, {"x": 5.0, "y": -7.0}],
                              "centerOffset": {"x": 4.0, "y": 6.0}, "amplitude": 6.0, "density": 5})}),
         # Three quakes, each knocking higher and longer.
         ("Character2Skill6", [melee(frame, 1.5, 0.0, 5.0, 3.0, 6, []) for frame in (12, 18, 24)],
          {"modifierConfigs": [knockdown_rule(0.5, 0.5), knockdown_rule(1.0, 0.5, 0.8), knockdown_rule(1.5, 0.5, 1.0)]}),
         ("Character2Skill7", [ranged(12, 2.6, PROJECTILE, 9.0, BURST, IMPACT)], {"duration": 2.0}),
         # Ghosts of the hero strike the three nearest enemies.
         ("Character2Skill8", [melee(12, 3.0, 1.5, 3.0, 2.0, 6), vfx(12, "Effect/Skill/2_1/Ghost", height=0.0)],
          {"duration": 2.4,
           "extras": compact({"duration": 1.0, "interval": 0.3, "delayFromGhostAnimationStartToDamageDealing": 0.3,
                              "autoFindTargetMode": "Nearest", "numberOfTarget": 3, "radiusToFindTarget": 8.0,
                              "delayBetweenTargetAttack": 0.1, "ghostVfxOffset": {"x": 1.2, "y": 0.0},
                              "maxSpeed": 10.0, "maxAcceleration": 40.0, "ghostWillIgnoreYAxis": True})})],
        all_passives, base_active, base_passive) + (0.95,)
    hero2_tunables(made["2_1"][1])

    made["3_1"] = ("Dorav",) + hero(
        "3_1",
        [("Character3Combo", False)] * 4,
        {10: "Character3SkillDash", 11: "DefaultMeleeSkill", 20: "DefaultMeleeSkill", 30: "DefaultMeleeSkill",
         31: "DefaultMeleeSkill"},
        [("Character3Skill1", [melee(12, 1.6, 3.0, 6.0, 1.5, 1)]),
         # Lightning falls on a grid of spheres ahead.
         ("Character3Skill2",
          [vfx(4, "Effect/Skill/3_1/LightningShort;Effect/Skill/3_1/LightningLong", height=0.0),
           acting(melee(12, 2.0, 3.5, 6.0, 3.0, 6), meleeRelativePositionToCharacter={"x": -3.5, "y": 1.5})],
          {"extras": json.dumps({"gridsInfo": {"originOffset": {"x": 0.5, "y": 0.0}, "size": {"x": 6.0, "y": 3.0},
                                               "columnRow": {"x": 3, "y": 2}, "sphereCount": 4,
                                               "randomPositionInsideCircle": True, "circleRadius": 0.2,
                                               "deltaScaleFactorForSphere": 0.3, "delayRange": 0.2,
                                               "delayRangeLightning": 0.2, "lightningTimeToLive": 1.0}})}),
         ("DefaultRangerSkill", [ranged(12, 1.5, PROJECTILE, 14.0, BURST, IMPACT)]),
         # Steps through a gate, which bursts where he left and where he comes out.
         ("Character3Skill4",
          [vfx(0, "Effect/Skill/3_1/Gate", height=1.0, ahead=-0.5), move(3, 4.0, 9),
           melee(2, 1.5, 0.5, 2.0, 2.0, 6), vfx(2, "Effect/Skill/3_1/GateExplosion1", height=0.0),
           melee(12, 1.5, 0.5, 2.0, 2.0, 6), vfx(12, "Effect/Skill/3_1/GateExplosion2", height=0.0)],
          {"extras": json.dumps({"offsetXAxisFallingFromGate": 0.5, "timeInSecondsUntilReachBiggestShape": 0.3,
                                 "delayGate2InSeconds": 0.2, "mapLeftPadding": 1.0, "mapRightPadding": 1.0,
                                 "invisibleStartTime": 0.1, "invisibleDuration": 0.25})}),
         # Six spheres over a grid ahead, one every two frames.
         ("Character3Skill5",
          [acting(ranged(frame, 0.8, ARCANE_SPHERE, 0.0, ARCANE_BURST, ARCANE_IMPACT), maxEnemyHitCount=3,
                  timeToLive=1.0) for frame in (12, 14, 16, 18, 20, 22)],
          {"extras": json.dumps({"gridsInfo": {"originOffset": {"x": 0.5, "y": 0.5}, "size": {"x": 6.0, "y": 2.0},
                                               "columnRow": {"x": 3, "y": 2}, "randomPositionInsideCircle": True,
                                               "circleRadius": 0.15, "deltaScaleFactorForSphere": 0.3},
                                 "onAirAnimation": "Skill5_Air"})}),
         ("Character3Skill6",
          [acting(ranged(12, 2.0, ARCANE_SPHERE, 8.0, ARCANE_BURST, ARCANE_IMPACT), maxEnemyHitCount=6,
                  timeToLive=1.2)],
          {"extras": json.dumps({"sphereRadius": 0.4, "flyDuration": 0.8})}),
         # Two seeking orbs from his palms, then a blast around him; the orbs may stun.
         ("Character3Skill7",
          [acting(ranged(frame, 0.6, "Effect/Projectile/ArcaneOrb", 0.0, ARCANE_BURST, ARCANE_IMPACT,
                         shot_fields={"rangerProjectileSpawnPositionRelativeToCharacter": {"x": x, "y": 1.2}}),
                  maxEnemyHitCount=3, timeToLive=2.5) for frame, x in ((10, -0.8), (12, 0.8))] +
          [melee(24, 2.0, 0.0, 6.0, 3.0, 6)],
          {"duration": 3.0, "modifierConfigs": [stun_rule(0.3, 0.5)] * 3,
           "extras": json.dumps({"circleRadius": 1.0, "turnChance": 0.05, "mass": 1.0, "rectSize": {"x": 6.0, "y": 3.0},
                                 "maxSpeed": 5.0, "maxSteeringForce": 0.5, "projectileCount": 3,
                                 "launchingIntervalInFrames": 4, "lauchingDirection": "Palm",
                                 "initVelocityMagnitude": 4.0, "openAngleInDegree": 60.0,
                                 "scaleFrom": {"x": 0.5, "y": 0.5, "z": 0.5}, "scaleTo": {"x": 1.2, "y": 1.2, "z": 1.2},
                                 "scaleDuration": 0.6})}),
         # Takes the arcane form for up to twelve seconds, less for each hit taken.
         ("Character3Skill8", [vfx(0, "Effect/Skill/3_1/ArcaneForm", height=0.0),
                               vfx(0, "Effect/Skill/3_1/TransformBack", height=0.0)],
          {"duration": 12.0,
           "extras": json.dumps({"durationReductionPerHit": 0.5, "durationReductionPerHitByWindbox": 0.25,
                                 "passiveSkillId": "", "transformToArcaneAt": 0.3, "hideDoravAt": 0.3,
                                 "delayDoravAppearanceBy": 0.2})})],
        all_passives, base_active, base_passive,
        extra=[skill("DoubleJumpSkill", "3_1_21", "Jump2", 18, 1, 6, [
            {"eventType": 5, "frame": 0, "jumpCount": 1, "jumpHeight": 2.5, "jumpDurationReachMaxHeight": 0.35,
             "jumpDurationLandGround": 0.35, "jumpDistance": 0.0},
            {"eventType": 2, "frame": 0, "sfxPath": HERO_SOUND + "jump2nd_3_1", "sfxVolume": 1.0, "sfxSpeed": 1.0}])]) + (1.05,)
    hero3_tunables(made["3_1"][1])

    dash = rekeyed(next(r for r in base_active if number(r) == 10), HERO_PATTERN, "3_2", "DefaultMeleeSkill")
    arcane = [skill("Character3Sub2Combo1", "3_2_1", "Attack1", 20, 8, 14,
                    [melee(8, 1.1, 1.5, 3.0, 1.5, rules=COMBO_KNOCK)],
                    runIgnoreInputWindowStartFrame=0, runIgnoreInputWindowEndFrame=8),
              dash,
              active("Character32Skill1", "3_2", 1, [melee(10, 0.8, 4.0, 8.0, 1.0, 6), melee(20, 0.8, 4.0, 8.0, 1.0, 6)],
                     extras=json.dumps({"ArcaneHair_Mesh": "ArcaneHair_Mesh",
                                        "arcaneHairIdleAnimationName": "ArcaneHairIdle",
                                        "arcaneHairAttackAnimationName": "ArcaneHairAttack",
                                        "arcaneRayLoopSfxPath": "Sound/Fighter/dash_3_2",
                                        "arcaneRayRecoverySfxPath": "Sound/Fighter/landing",
                                        "arcaneRayLoopSfxFadeoutDuration": 0.3})),
              active("DefaultRangerSkill", "3_2", 2, [ranged(12, 2.2, PROJECTILE, 14.0, BURST, IMPACT)])]
    made["3_2"] = ("Dorav arcane form", arcane,
                   [rekeyed(r, HERO_PATTERN, "3_2") for r in base_passive if number(r) <= 2006], 1.05)

    made["4_1"] = ("Mount",) + hero(
        "4_1",
        [("DefaultMeleeSkill", False)] * 4,
        {10: "Character4Dash", 11: "DefaultMeleeSkill", 20: "DefaultMeleeSkill", 30: "DefaultMeleeSkill",
         31: "DefaultMeleeSkill"},
        # Shock Cleave: the cleave shocks what it hits.
        [("Character4MeleeSkill", [melee(12, 1.8, 1.5, 3.0, 2.0, 6, rules=[knockback(), shock_rule(0.6, 3.0, -0.2, 0.2)])]),
         ("Character4Skill2", [move(0, 4.0, 10), melee(10, 1.6, 1.2, 2.5, 2.0, 6)]),
         # Ground Slam: smashes straight down, strikes on landing, then rises back.
         ("StoneFormSkill", [move_toward(2, 25.0, 0.2, "Idle", "Skill3"), melee(14, 2.0, 0.0, 4.0, 2.0, 6),
                             move_toward(20, 12.5, 0.2, "Idle", "Skill3")]),
         # The quake lands 8 ahead of the caster, 4.5 wide.
         ("DefaultMeleeSkill", [melee(14, 2.4, 8.0, 4.5, 2.0, 6)]),
         # Cursed Aura: a strike, then poison on the enemies within 4 every
         # second from 0.4 s to 4.4 s.
         ("DefaultAuraSkill", [melee(12, 0.6, 0.0, 4.0, 3.0, 6), poison_around(12, 4.0, 1.0, -0.3, 0.5, 0.2)],
          {"duration": 4.5, "extras": json.dumps({"auraInterval": 1.0, "activeFrame": 0.4, "duration": 4.0})}),
         # Last Stand: below 30 % health, attack rises by 30 % of the base.
         ("LastStandSkill", [], {"modifierConfigs": [hp_drop_attack_rule(0.3, 0.3)]}),
         # Break Free: castable while stunned.
         ("DefaultMeleeSkill", [self_buff(0, 0.2, 5.0)]),
         ("Character4Skill8", [melee(12, 3.0, 2.0, 6.0, 2.0, 6)])],
        all_passives, base_active, base_passive) + (0.9,)
    hero4_tunables(made["4_1"][1])
    return made


def hero2_tunables(records):
    """Hero 2's third blow leaves three ghosts and lands with its own sounds."""
    by_number = {number(r): r for r in records}
    by_number[3]["eventFrameConfigs"] += [
        vfx(6, "Effect/Skill/2_1/GhostA;Effect/Skill/2_1/GhostB;Effect/Skill/2_1/GhostC", True, 1.0, -0.5),
        hero_sound(9, "behit_1"), hero_sound(9, "behit_2"), hero_sound(9, "landing")]


def hero3_tunables(records):
    """Dorav's blows are arcane shots, each a little stronger; his dash trails and hides him."""
    by_number = {number(r): r for r in records}
    for n, power in zip((1, 2, 3, 4), (1.0, 1.1, 1.2, 1.3)):
        blow = by_number[n]
        frame = blow["eventFrameConfigs"][0]["frame"]
        blow["eventFrameConfigs"] = [ranged(frame, power, "Effect/Projectile/ArcaneShot", 12.0, ARCANE_BURST,
                                            ARCANE_IMPACT, COMBO_KNOCK if n < 4 else None)]
    dash = by_number[10]
    dash["eventFrameConfigs"].append(vfx(0, "Effect/Skill/3_1/DashTrail", True))
    dash["extras"] = json.dumps({"invisibleStartTime": 0.05, "invisibleDuration": 0.2})


def hero4_tunables(records):
    """Hero 4's dash, run and leap take their tunables here."""
    by_number = {number(r): r for r in records}
    dash = by_number[10]
    # One timeline for both dashes: each move is tagged with its animation.
    dash["eventFrameConfigs"] = [move(0, 3.0, 9, "Dash"), move(0, 2.0, 9, "Dash_Air")]
    dash["extras"] = json.dumps({"inairDashAnimationName": "Dash_Air"})
    # The hero halts, picks up speed over 0.4 s and slows to a stop by 1.2 s.
    by_number[1002]["extras"] = json.dumps({"phase1StartTime": 0.1, "phase1DurationInSeconds": 0.4,
                                            "phase2StartTime": 0.7, "phase2DurationInSeconds": 0.5})
    # Leaps onto the nearest foe within 8 while the camera sweeps after it.
    by_number[1008]["extras"] = json.dumps({"animationActiveFrame": 12, "playActiveAnimationnAt": 0.2,
                                            "stopCameraTrackingAt": 0.25, "startCameraTrackingAt": 0.6,
                                            "lockTargetAt": 0.3, "cameraMovingDuration": 0.3,
                                            "autoFindTargetMode": "Nearest", "autoFindTargetRange": 8.0})


# --- monsters and pets -----------------------------------------------------

MOB = (0.8, 1.6)
MINIBOSS = (1.2, 2.4)
BOSS = (2.0, 4.0)
PET = (0.5, 0.5)


def basic_attack(key, n, ahead=1.0, width=2.0, rules=None):
    return skill("DefaultMeleeSkill", f"{key}_{n}", "Attack1", 24, 10, 16, [melee(10, 1.0, ahead, width, rules=rules)])


def monsters():
    return {
        "1002_1": ("Goblin Grunt", MOB, 2.5, [
            skill("DefaultMeleeSkill", "1002_1_1", "Skill1", 30, 14, 20,
                  [melee(14, 1.5, rules=[knockback(0.6, 0.15), stun_rule(0.25, 0.6)])]),
            basic_attack("1002_1", 2)], None),
        "1002_2": ("Goblin Slinger", MOB, 2.5, [
            skill("DefaultRangerSkill", "1002_2_1", "Skill1", 30, 12, 18,
                  [ranged(12, 1.0, STONE, 9.0, rules=[knockback(), burn_rule(0.35, 0.25)])]),
            basic_attack("1002_2", 2, 0.8, 1.5)], None),
        "1003_1": ("Thorn Wolf", MOB, 3.0, [
            skill("DefaultMeleeSkill", "1003_1_1", "Skill1", 30, 12, 18, [move(6, 1.5, 12),
                  melee(9, 1.0, 0.5, 2.5, rules=[knockdown_rule(1.0, 1.0), bleed_rule(0.4, 0.15)])]),
            basic_attack("1003_1", 2)], None),
        "1004_1": ("Spiderling", MOB, 2.5, [
            skill("DefaultMeleeSkill", "1004_1_1", "Skill1", 24, 10, 16,
                  [melee(10, 1.2, rules=[knockback(), poison_rule(3.0, 0.4, -0.2, 0.15)])]),
            basic_attack("1004_1", 2)], None),
        "3005_1": ("Sporeling", MOB, 2.5, [
            skill("Monster3005ChaseSkill", "3005_1_1", "Skill1", 30, 10, 20, [],
                  extras=json.dumps({"speed": 3.0, "minAmplitude": 0.3, "maxAmplitude": 0.8, "minPeriod": 0.6,
                                     "maxPeriod": 1.2, "randomDensity": 5})),
            skill("Monster3005SuicideSkill", "3005_1_2", "Skill2", 30, 15, 20,
                  [melee(15, 2.0, 0.0, 3.0, 3.0, 6, [knockdown_rule(1.2, 1.5), poison_rule(4.0, 1.0, -0.25, 0.2)]),
                   suicide(16)]),
            basic_attack("3005_1", 3)], None),
        "2002_1": ("Frost Sprite", MOB, 3.0, [
            # The shard floats before it flies.
            skill("Monster2002IceShardSkill", "2002_1_1", "Skill1", 30, 12, 18,
                  [acting(ranged(12, 1.2, STONE, 8.0, rules=[knockback(), cold_burn_rule(0.5, -0.3, 0.15),
                                                              frost_rule(0.3, 1.0, -0.2, 3)],
                                 shot_fields={"speed": 8.0}), actionType=4, timeToLive=3.0)],
                  extras=json.dumps({"floatingDuration1": 0.4})),
            basic_attack("2002_1", 2)], None),
        "4001_1": ("Goblin Bomber", MOB, 2.5, [
            # The bomb is lobbed, bounces twice and blows up, leaving the ground burning.
            skill("Monster4001Skill1", "4001_1_1", "Skill1", 30, 14, 20,
                  [acting(ranged(0, 2.0, STONE, 0.0, rules=[knockdown_rule(1.0, 1.2), burn_rule(0.5, 0.3)],
                                 shot_fields={"rangerProjectileHitboxRadius": 1.2}),
                          maxEnemyHitCount=6, timeToLive=0.1),
                   burning_ground(0, 0.3, 3.0, 2.0),
                   acting(ranged(14, 1.6, STONE, 7.0), timeToLive=4.0)],
                  duration=4.0, channelingDuration=1.0,
                  extras=json.dumps({"phase1": {"minTrajectory": SHORT_LOB, "maxTrajectory": LONG_LOB,
                                                "offsetDistance": 0.0},
                                     "phase2": {"ballTrajectory": {"initialSpeed": 4.0,
                                                                   "direction": {"x": 1.0, "y": 1.0}, "gravity": 15.0,
                                                                   "velocityDecayConstant": {"x": 0.5, "y": 0.7},
                                                                   "delayGroundCollision": 0.1},
                                                "maxBounce": 2},
                                     "explodingDelay": 0.5, "adjustAnimSpdFrom": 0.3, "adjustAnimSpdTo": 0.5,
                                     "animSpeed": 0.7})),
            basic_attack("4001_1", 2)], None),
        "1000001_1": ("Mimic Chest", MOB, 2.5, [
            skill("Monster1000001Skill1", "1000001_1_1", "Skill1", 30, 12, 18, [melee(12, 1.6, 1.0, 2.0, 1.5, 3)]),
            basic_attack("1000001_1", 2)],
            [passive_skill("Monster1000001PassiveSkill1", "1000001_1_100")]),
        "4004_1": ("Boar Chieftain", MINIBOSS, 2.5, [
            skill("Monster4004Skill2", "4004_1_1", "Skill1", 36, 14, 24,
                  [move(4, 5.0, 14), melee(14, 2.0, 1.5, 3.0, 2.0, 6, [knockback(2.0, 0.25), stun_rule(0.5, 1.0),
                                                                    scream_rule(0.3, 2.0, -0.1, -0.1, 1.1)])]),
            basic_attack("4004_1", 2)], None),
        "4005_1": ("Rootmother", BOSS, 2.0, [
            # Charges, shoving aside what it meets, then slams what is ahead.
            skill("Monster4005Skill1", "4005_1_1", "Skill1", 36, 14, 24,
                  [move(4, 6.0, 14),
                   acting(melee(4, 0.0, 1.5, 2.0, 2.0, 1, rules=[]), timeToLive=0.35, shouldTriggerOnHitTarget=False),
                   melee(18, 2.2, 2.5, 5.0, 3.0, 6, [knockdown_rule(1.5, 2.0, 0.8)])],
                  duration=1.4, extras=json.dumps({"adjustAnimSpdFrom": 0.2, "adjustAnimSpdTo": 0.45, "animSpeed": 1.4})),
            # Four roots burst up under the enemies in turn; each holds and curses.
            skill("Monster4005Skill2", "4005_1_2", "Skill2", 45, 18, 30,
                  [acting(melee(6, 0.8, 0.0, 1.5, 1.5, 1, [shackle_rule(1.0, 1.2), curse_rule(0.5, 4.0, -0.15, -0.2)]),
                          meleeRelativePositionToCharacter={"x": 0.0, "y": 0.5}, timeToLive=0.4)],
                  duration=3.0, channelingDuration=2.5,
                  extras=json.dumps({"minRange": 1.0, "maxRange": 7.0, "activateTime": 0.3, "spawnInterval": 0.6,
                                     "rootCount": 4, "slowFrom": 0.2, "slowTo": 0.8, "slowSpeed": 0.6,
                                     "spawnIntervalMode": 0, "spawnIntervals": [0.5, 0.7], "rootPosAmplitude": 1.0,
                                     "rootPosDensity": 3, "padding": 1.0})),
            skill("DefaultSpawnerSkill", "4005_1_3", "Skill3", 45, 15, 30, [spawn(15, "1004_1", 3, 0.5, 1.0)]),
            basic_attack("4005_1", 4)], None),

        # Map 2.
        "4002_1": ("Quarry Golem", MOB, 2.0, [
            skill("Monster4002Skill1", "4002_1_1", "Skill1", 36, 16, 24,
                  [melee(16, 1.8, 1.5, 3.0, 2.0, 6, [knockback(), armour_break_rule(0.4, 4.0, -0.2)])],
                  extras=json.dumps({"adjustAnimSpdFrom": 0.3, "adjustAnimSpdTo": 0.55, "animSpeed": 0.5})),
            basic_attack("4002_1", 2)], None),
        "4003_1": ("Ash Shaman", MOB, 2.5, [
            skill("Monster4003Skill1", "4003_1_1", "Skill1", 30, 12, 18,
                  [melee(12, 1.6, 1.0, 2.0, 1.5, 3, [knockback(), burn_rule(0.35, 0.3)])],
                  extras=json.dumps({"slowFrom": 0.2, "slowTo": 0.4, "slowSpeed": 0.5, "attackTime": 0.45,
                                     "recoveryTime": 0.8, "attackAnim": "Attack1", "recoveryAnim": "Idle"})),
            basic_attack("4003_1", 2)], None),
        "4006_1": ("Cinder Ram", MOB, 3.0, [
            skill("Monster4006Skill1", "4006_1_1", "Skill1", 30, 12, 20,
                  [move(0, 5.0, 12), melee(12, 1.5, 1.0, 2.0, rules=[knockback(), burn_rule(0.3, 0.3)])]),
            basic_attack("4006_1", 2)], None),
        "4101_1": ("Plague Tosser", MOB, 2.5, [
            # Two poison flasks lobbed a step and a half apart.
            skill("Monster4101Skill1", "4101_1_1", "Skill1", 30, 14, 20,
                  [burning_ground(0, 0.3, 3.0, 2.0),
                   ranged(14, 1.4, STONE, 7.0, rules=[knockback(), poison_rule(3.0, 0.5, -0.2, 0.15)])],
                  duration=3.5, channelingDuration=1.0,
                  extras=json.dumps({"trajectories": [
                      {"minConfig": SHORT_LOB, "maxConfig": LONG_LOB, "offsetDistance": offset, "amplitude": 1.0,
                       "density": 3} for offset in (0.0, 1.5)]})),
            basic_attack("4101_1", 2)], None),
        "3001_1": ("Stone Bat", MOB, 3.0, [
            skill("Monster3001Skill4", "3001_1_1", "Skill1", 30, 12, 18,
                  [melee(3, 1.2, 0.8, 1.5, rules=[knockback(), bleed_rule(0.3, 0.15)]), move_toward(4, 6.0, 0.4, "", ""),
                   fly_up(8, 0.2)]),
            basic_attack("3001_1", 2)], None),
        "2000003_1": ("Cultist Archer", MOB, 2.5, [
            skill("Monster2000003RangerSkill", "2000003_1_1", "Skill1", 30, 12, 18, [ranged(12, 1.3, STONE, 12.0)]),
            basic_attack("2000003_1", 2, 0.8, 1.5)], None),
        "4007_1": ("Brood Keeper", MINIBOSS, 2.0, [
            # Channels a brood of two, then a second while the first lives.
            skill("Monster4007Skill1", "4007_1_1", "Skill1", 45, 15, 30,
                  [spawn(15, "1004_1", 2, 0.5, 1.0), spawn(45, "1004_1", 2, 0.5, 1.0)], duration=6.0,
                  channelingDuration=1.5, extras=json.dumps({"maxMonster": 2, "spawnIntervals": [0.5, 1.5]})),
            basic_attack("4007_1", 2, 1.5, 3.0, [knockback(), poison_rule(3.0, 0.4, -0.2, 0.15)])], None),
        "4100_1": ("Quarry Brute", MINIBOSS, 2.0, [
            skill("Monster4100Skill3", "4100_1_1", "Skill1", 40, 18, 28,
                  [leap(0, 2.0, 0.3, 0.3, 3.0),
                   melee(18, 2.2, 2.0, 4.0, 2.5, 6, [knockback(), knockdown_rule(1.0, 1.0), stun_rule(0.3, 0.6)])],
                  extras=json.dumps({"minRange": 2.0, "maxRange": 5.0, "jumpTime": 0.2, "jumpDistanceOffset": -1.0,
                                     "adjustAnimSpdFrom": 0.3, "adjustAnimSpdTo": 0.5, "animSpeed": 0.6})),
            basic_attack("4100_1", 2, 1.5, 3.0)], None),
        "10001_1": ("Ember Wraith", MINIBOSS, 2.5, [
            # Three waves of burning eruptions under the enemies, the clip looping meanwhile.
            skill("Monster10001Skill2", "10001_1_1", "Skill1", 36, 14, 24,
                  [eruption(14, 1.8, 1.5, 2.0, 0.2, [knockback(), burn_rule(0.5, 0.3)])], duration=2.2,
                  extras=json.dumps({"activateTime": 0.3, "interval": 0.5, "waveCount": 3, "spawnDelay": 0.2,
                                     "disableSeparateModifier": True,
                                     "animationConfig": {"startLoopTime": 0.4, "recoveryTime": 1.8, "animLoop": "Skill1",
                                                         "animRecovery": "Idle"}})),
            basic_attack("10001_1", 2, 1.5, 3.0)], None),
        "75004_1": ("Ashen Duelist", BOSS, 2.5, [
            skill("Monster75004Skill1", "75004_1_1", "Skill1", 36, 12, 24,
                  [move(0, 4.0, 12), melee(12, 0.8, 2.0, 4.0, 2.0, 6, [knockback(), knockdown_rule(1.0, 1.0)])]),
            skill("Monster75004Skill2", "75004_1_2", "Skill2", 45, 16, 30,
                  [melee(16, 0.5, 2.0, 5.0, 2.5, 6),
                   melee(24, 0.5, 2.0, 5.0, 2.5, 6, [knockback(), burn_rule(0.5, 0.3)])],
                  extras=json.dumps({"dmgAnimName": "Skill2", "dmgDuration": 0.75})),
            basic_attack("75004_1", 3, 2.0, 4.0)], None),

        # The tower.
        "3100_1": ("Gatekeeper", BOSS, 2.0, [
            # Two gates open beside the keeper and loose blades, the clip looping meanwhile.
            skill("Monster3100Skill1", "3100_1_1", "Skill1", 90, 36, 62,
                  [ranged(0, 1.2, GATE_BLADE, 8.0, shot_fields=gate_blade(0.0, 0.0)),
                   vfx(0, "Effect/Skill/3100_1/Gate", height=0.0),
                   vfx(0, "Effect/Skill/3100_1/GateStartup", height=0.0)],
                  extras=json.dumps({"animConfig": {"startLoopTime": 0.5, "recoveryTime": 2.4, "animLoop": "Skill1_Loop",
                                                    "animRecovery": "Skill1_Recovery"},
                                     "gates": [{"activateTime": 0.3, "delayActivateGateTime": 0.3,
                                                "delayProjectileTime": 0.2, "gateSide": 1, "gateDirection": 1,
                                                "center": {"x": 2.0, "y": 2.0}, "spawnerCount": 3, "size": 2.0,
                                                "projectileCount": 5, "spawnInterval": 0.25, "speed": 8.0},
                                               {"activateTime": 0.8, "delayActivateGateTime": 0.3,
                                                "delayProjectileTime": 0.2, "gateSide": -1, "gateDirection": 1,
                                                "center": {"x": 1.5, "y": 3.0}, "spawnerCount": 2, "size": 1.0,
                                                "projectileCount": 3, "spawnInterval": 0.3, "speed": 7.0}]})),
            # Two blades thrown low then high; they stun and can be struck down.
            skill("Monster3100Skill2", "3100_1_2", "Skill2", 60, 24, 42,
                  [acting(ranged(frame, 1.4, GATE_BLADE, 9.0, rules=[], shot_fields=gate_blade(0.8, height)),
                          maxEnemyHitCount=6, timeToLive=1.6) for frame, height in ((12, 1.2), (30, 1.8))],
                  [knockback(0.4), {**stun_rule(1.0, 0.6), "stunPlayVfx": True, "stunAnimTransitionTime": 0.1}],
                  extras=json.dumps({"destructibleTime": 0.8})),
            skill("Monster3100SkillTeleport", "3100_1_3", "Skill3", 30, 12, 21, [teleport(4, 0, 2.0)]),
            # Six orbs spiral out from above the keeper, one every tenth of a second.
            skill("Monster3100SkillVortex", "3100_1_4", "Skill4", 75, 30, 52,
                  [acting(ranged(0, 0.8, "Effect/Projectile/3100_1_Orb", 0.0,
                                 shot_fields={"rangerProjectileHitboxRadius": 0.4,
                                              "rangerProjectileSpawnPositionRelativeToCharacter": {"x": 0.0, "y": 2.0},
                                              "dontDestroyOnObstacleHit": True}),
                          maxEnemyHitCount=3, timeToLive=2.0)],
                  extras=json.dumps({"projectiles": [
                      {"activateTime": start, "offsetPos": {"x": 0.0, "y": 2.0}, "initialAngle": angle,
                       "initialRadius": 0.5, "circularSpeed": 180.0, "radiusSpeed": 2.0}
                      for start, angle in zip((0.5, 0.6, 0.7, 0.8, 0.9, 1.0),
                                              (0.0, 60.0, 120.0, 180.0, 240.0, 300.0))]})),
            skill("DefaultMeleeSkill", "3100_1_5", "Attack1", 24, 9, 16, [melee(10, 1.0, 2.0, 4.0)])], None),
        "75001_1": ("Shard Witch", BOSS, 2.0, [
            # Three shards float a while, each less than the last, then fly.
            skill("Monster75001Skill1", "75001_1_1", "Skill1", 36, 14, 24,
                  [acting(ranged(frame, 1.8, PROJECTILE, 10.0, BURST, IMPACT, shot_fields={"speed": 8.0}),
                          actionType=4, timeToLive=3.0) for frame in (14, 17, 20)],
                  extras=json.dumps({"floatingDuration1": 0.6, "floatingDuration2": 0.5, "floatingDuration3": 0.4})),
            # A rain of four, then seven shards over the target.
            skill("Monster75001Skill2", "75001_1_2", "Skill2", 45, 18, 30,
                  [acting(ranged(18, 1.2, PROJECTILE, 10.0, BURST, IMPACT, shot_fields={"speed": 8.0}),
                          timeToLive=2.0)],
                  extras=json.dumps({"numberOfProjectile": [4, 7], "frame": [12, 30],
                                     "velocity": [{"x": -1.0, "y": -9.0}, {"x": 1.0, "y": -7.0}],
                                     "centerOffset": {"x": 0.0, "y": 7.0}, "amplitude": 5.0, "density": 5})),
            basic_attack("75001_1", 3, 2.0, 4.0)], None),
        "75002_1": ("Soul Leech", MINIBOSS, 2.5, [
            # Closes in slowed, then drains the souls around it along twelve beams.
            skill("Monster75002Skill1", "75002_1_1", "Skill1", 36, 14, 24,
                  [melee(0, 0.4, 1.5, 3.0, 2.0, 6),
                   follow_bone(0, "Effect/Skill/75002_1/DrainBeam", "hand_r"),
                   vfx(0, "Effect/Skill/75002_1/Soul", height=0.0)],
                  [{"triggerType": 0, "modifierType": 4,
                    "configString": json.dumps(buff_config("MovementSpeed", 1.0, bonus=-0.3, playVfx=False))}],
                  duration=12.0,
                  extras=json.dumps({"approachingMaxSpeed": 4.0, "approachingAcceleration": 12.0,
                                     "approachingOffsetRadius": 2.5, "approachingOnXAxisOnly": True,
                                     "drainingRadius": 5.0, "damageInterval": 0.5,
                                     "vfxMiddleControlPointOffset": {"x": 1.5, "y": 2.0}, "vfxLineCount": 12,
                                     "startupVfxSpeedMultiplier": 1.0, "recoveryVfxSpeedMultiplier": 2.0,
                                     "soulCount": 6, "soulSpawnInterval": 0.6, "soulTravelDuration": 0.8,
                                     "drainStartAt": 0.1, "targetBodypart": "Body", "playBeHitVfx": False})),
            basic_attack("75002_1", 2, 1.5, 3.0)], None),
        "75003_1": ("Blade Dancer", MOB, 3.0, [
            skill("Monster75003Skill2", "75003_1_1", "Skill1", 30, 10, 20,
                  [move(0, 3.0, 10), melee(10, 0.8, 1.0, 2.0), melee(16, 0.8, 1.0, 2.0)],
                  extras=json.dumps({"recoveryAnimationName": "Attack1", "playRecoveryAnimationAt": 0.5,
                                     "whenDashHitFastforwardTo": 0.45})),
            basic_attack("75003_1", 2)], None),
        "75005_1": ("Twin Fang", MOB, 3.0, [
            # A thrown fang that flies on for three seconds.
            skill("Monster75005Skill1", "75005_1_1", "Skill1", 30, 12, 18,
                  [acting(ranged(12, 1.3, PROJECTILE, 10.0, BURST, IMPACT), actionType=4, timeToLive=3.0,
                          rangerProjectileConfigString=json.dumps(
                              projectile_shot(PROJECTILE, 10.0, BURST, IMPACT, speed=10.0)))]),
            # Four shadow slashes at random angles around the target.
            skill("Monster75005Skill2", "75005_1_2", "Skill2", 30, 12, 18,
                  [move(4, 3.0, 12), acting(melee(12, 1.5, 3.0, 6.0, 3.0),
                                            meleeRelativePositionToCharacter={"x": -3.0, "y": 1.5}),
                   vfx(0, "Effect/Skill/75005_1/ShadowSlash", height=0.0)],
                  duration=1.6,
                  extras=json.dumps({"slashStartAt": 0.3, "numberOfSlash": 4, "intervalBetweenSlash": 0.2,
                                     "randomlyFlipSlash": False,
                                     "slashes": [{"direction": "Right", "amplitudeInAngles": 15},
                                                 {"direction": "UpRight", "amplitudeInAngles": 10},
                                                 {"direction": "Down", "amplitudeInAngles": 10}],
                                     "slashDuration": 0.25, "slashPositionRandomFactorMultiplier": 3,
                                     "slashPositionRandomFactorUnit": 0.5, "firstSlashStartFromCasterPosition": True})),
            basic_attack("75005_1", 3)], None),
        "75006_1": ("Deep Tentacle", MOB, 0.0, [
            # Four tentacles burst from the ground around the target.
            skill("Monster75006Skill1", "75006_1_1", "Skill1", 36, 16, 24,
                  [melee(16, 1.6, 2.0, 4.0, 2.0, 6), vfx(16, "Effect/Skill/75006_1/Tentacle", height=0.0)],
                  extras=json.dumps({"spawnY": 0.0, "tentacleCount": 4, "vfxMinDistance": 0.5, "vfxMaxDistance": 1.5,
                                     "vfxMinOffsetY": 0.0, "vfxMaxOffsetY": 0.5})),
            # A maw opens under the target.
            skill("Monster75006Skill2", "75006_1_2", "Skill2", 36, 16, 24,
                  [melee(16, 1.8, 0.0, 5.0, 3.0, 6), vfx(16, "Effect/Skill/75006_1/Maw", height=0.0)],
                  extras=json.dumps({"spawnY": 0.0})),
            basic_attack("75006_1", 3, 1.5, 3.0)], None),
        "75007_1": ("Ravager", MOB, 3.0, [
            skill("Monster75007Skill2", "75007_1_1", "Skill1", 30, 12, 18, [melee(12, 1.6, 1.0, 2.5, 2.0, 6)],
                  extras=json.dumps({"recoveryAnimationName": "Idle", "playRecoveryAnimationAt": 0.6})),
            basic_attack("75007_1", 2)], None),
        "75009_1": ("Count Keeper", BOSS, 2.0, [
            # Counts to three, one clip and mark a count.
            skill("Monster75009Skill1", "75009_1_1", "Skill1", 36, 14, 24,
                  [melee(14, 2.2, 2.5, 5.0, 3.0, 6)] + [vfx(14, f"Effect/Skill/75009_1/Count{n}", height=0.0)
                                                       for n in (1, 2, 3)],
                  extras=json.dumps({"prefix": "Skill1_", "fromIndex": 1, "toIndex": 3})),
            # Three marks, then two shots curving in.
            skill("Monster75009Skill2", "75009_1_2", "Skill2", 36, 14, 24,
                  [ranged(frame, 1.8, PROJECTILE, 0.0, BURST, IMPACT) for frame in (14, 30)] +
                  [vfx(0, f"Effect/Skill/75009_1/{name}", height=0.0) for name in ("CurveMark", "CurveBreak")],
                  duration=1.6,
                  extras=json.dumps({"phase1": {"shots": [{"startFrame": 0.45, "startPos": {"x": -0.8, "y": 2.0}},
                                                          {"startFrame": 0.6, "startPos": {"x": -0.8, "y": 2.6}},
                                                          {"startFrame": 0.75, "startPos": {"x": -0.8, "y": 1.4}}],
                                                "size": {"x": 2.0, "y": 1.5}},
                                     "phase2": {"trajectories": [
                                         {"speed": 7.0, "initAngle": 45.0, "angularSpeed": 120.0},
                                         {"speed": 6.0, "initAngle": 60.0, "angularSpeed": 150.0}]}})),
            basic_attack("75009_1", 3, 2.0, 4.0)], None),
        # The Warlord calls his bomber imps two ways; his passive is a record
        # of its own.
        "4200_1": ("Warlord", BOSS, 2.0, [
            # Three blinks behind the target, each a strike on arrival.
            skill("Monster4200Skill2", "4200_1_1", "Skill2", 72, 28, 50,
                  [teleport(0, 0, -1.5, 0), teleport(0, 0, 1.5), melee(0, 1.6, 1.5, 3.0, 2.5, 6),
                   vfx(0, "Effect/Skill/4200_1/Strike", height=1.2, ahead=-1.5)],
                  extras=json.dumps({"atkAnim": "Skill2_Attack", "recoveryAnim": "Skill2_Recovery", "recoveryTime": 1.9,
                                     "triggerSubSkill": "",
                                     "attackDatas": [{"activationTime": start, "delayOut": 0.0, "delayIn": 0.2,
                                                      "delayDamage": 0.3, "delayFx": 0.3, "delayAnim": 0.15,
                                                      "delayTrackTarget": 0.1} for start in (0.2, 0.8, 1.4)]})),
            # Three bomber imps, one at a time, at one of two sets of places.
            skill("Monster4200Skill3", "4200_1_2", "Skill3", 60, 24, 42,
                  [spawn(frame, "4201_1", 1, 0.5, 1.0, 0.0) for frame in (15, 20, 25)],
                  extras=json.dumps({"presets": [{"spawnPostions": [{"x": -3.0, "y": 0.0}, {"x": 3.0, "y": 0.0},
                                                                    {"x": 0.0, "y": 0.0}]},
                                                 {"spawnPostions": [{"x": -5.0, "y": 0.0}, {"x": -2.0, "y": 0.0},
                                                                    {"x": 2.0, "y": 0.0}]}],
                                     "padding": 1.5})),
            # Shock waves both ways, growing as they travel.
            skill("Monster4200Skill4", "4200_1_3", "Skill4", 105, 42, 73,
                  [vfx(0, f"Effect/Skill/4200_1/{name}", height=0.0)
                   for name in ("WaveSource", "WaveRelease", "WaveStartup")] +
                  [acting(ranged(0, 1.3, "Effect/Projectile/4200_1_Wave", speed,
                                 shot_fields={"rangerProjectileHitboxRadius": 0.4,
                                              "rangerProjectileSpawnPositionRelativeToCharacter": {"x": 0.0, "y": 0.5}}),
                          actionType=2, maxEnemyHitCount=6, meleeDimension={"x": 0.8, "y": 1.0}, timeToLive=2.0)
                   for speed in (6.0, -6.0)],
                  extras=json.dumps({"waveInfos": [{"activationTime": 0.3, "waveStartupDelay": 0.3, "spawnDelay": 0.6,
                                                    "coordinateOrigin": 0, "startForm": 1, "speed": 1.0},
                                                   {"activationTime": 1.2, "waveStartupDelay": 0.3, "spawnDelay": 0.6,
                                                    "coordinateOrigin": 1, "startForm": 0, "speed": 1.2}],
                                     "minForm": {"size": {"x": 0.8, "y": 1.0}, "height": 0.5},
                                     "maxForm": {"size": {"x": 1.6, "y": 3.0}, "height": 1.5},
                                     "transformationTime": 0.8, "affectFx": True,
                                     "projectileBaseSize": {"x": 1.0, "y": 1.0},
                                     "adjustAnimSpdFrom": 0.2, "adjustAnimSpdTo": 1.0, "animSpeed": 0.5})),
            # Two fans of six blood shards that stun and shackle.
            skill("Monster4200Skill7", "4200_1_4", "Skill7", 45, 18, 31,
                  [placed_shot(0, 1.1, BLOOD_SHARD, (0.0, 0.0), 0.3, 2.5, SHARD_BIND),
                   vfx(0, "Effect/Skill/2000001_1/ShardBreak", height=0.0)],
                  duration=3.0, extras=json.dumps(SHARD_FANS), channelingDuration=1.3333),
            skill("DefaultMeleeSkill", "4200_1_5", "Attack1", 24, 9, 16, [melee(10, 1.0, 2.0, 4.0)])],
            # Stacks of fury over its head; at five it strikes around itself.
            [skill("Monster4200PassiveSkill", "4200_1_100", "", WHOLE_BATTLE_FRAMES, 43200, 75600,
                   [acting(melee(0, 0.5, 0.0, 1.0, 1.0, 6), meleeRelativePositionToCharacter={"x": 0.0, "y": 1.0})] +
                   [follow_bone(0, f"Effect/Skill/4200_1/{name}", "HeadPivot")
                    for name in ("Stack1", "Stack2", "Stack3", "FullStack")],
                   extras=json.dumps({"stack": 5, "duration": 6.0, "cooldown": 8.0, "stackCooldown": 0.5}))]),
        "4201_1": ("Bomber Imp", MOB, 3.0, [
            # Lights its fuse, blows up around itself and is gone.
            skill("Monster4201Skill1", "4201_1_1", "Skill1", 45, 18, 31,
                  [vfx(0, "Effect/Skill/4201_1/Fuse", True, 1.8),
                   acting(melee(39, 1.8, 0.0, 3.0, 2.0, 6), meleeRelativePositionToCharacter={"x": 0.0, "y": 0.8})],
                  extras=json.dumps({"suicideTime": 1.2})),
            skill("DefaultMeleeSkill", "4201_1_2", "Attack1", 24, 9, 16, [melee(10, 1.0)])], None),
        "9002_1": ("Salvo Turret", MOB, 0.0, [
            skill("Monster9002Skill2", "9002_1_1", "Skill1", 45, 12, 30,
                  [acting(ranged(12, 0.8, STONE, 10.0), actionType=4), acting(ranged(18, 0.8, STONE, 10.0), actionType=4)],
                  duration=2.0,
                  extras=json.dumps({"activateTime": 0.2, "interval": 0.4, "waveCount": 3, "offsetX": 0.0, "rangeX": 2.0})),
            basic_attack("9002_1", 2)], None),
        "9010_1": ("Necromancer", MINIBOSS, 2.0, [
            # Raises a spiderling, then another, every two to three seconds.
            skill("Monster9010Skill1", "9010_1_1", "Skill1", 36, 14, 24,
                  [spawn(14, "1004_1", 1, 0.5, 1.0, 2.0, 3), spawn(20, "1004_1", 1, 0.5, 1.0, 2.0, 3)],
                  duration=8.0, channelingDuration=1.2, extras=json.dumps({"minInterval": 2.0, "maxInterval": 3.0})),
            basic_attack("9010_1", 2, 1.5, 3.0)], None),
        "75011_1": ("Orbiter", BOSS, 2.0, [
            skill("Monster75011Skill2", "75011_1_1", "Skill1", 45, 15, 30,
                  [eruption(15, 1.2, 1.5, 2.0, 0.2, [knockback()]), eruption(25, 1.2, 1.5, 2.0, 0.2, [knockback()])],
                  duration=2.2,
                  extras=json.dumps({"activateTime": 0.3, "interval": 0.5, "waveCount": 3, "spawnDelay": 0.2,
                                     "disableSeparateModifier": True})),
            basic_attack("75011_1", 2, 2.0, 4.0)], None),
        "75012_1": ("Ring Warden", BOSS, 2.0, [
            # Seven stones circling the warden for five seconds.
            skill("Monster75012Skill2", "75012_1_1", "Skill1", 45, 18, 30,
                  [acting(melee(18, 2.6, 0.0, 8.0, 3.0, 6), actionType=1, maxEnemyHitCount=1, timeToLive=5.0,
                          rangerProjectileConfigString=json.dumps(
                              {"rangerProjectileAssetPath": STONE, "rangerProjectileVelocity": {"x": 0.0, "y": 0.0},
                               "rangerProjectileHitboxRadius": 0.3,
                               "rangerProjectileSpawnPositionRelativeToCharacter": {"x": 0.0, "y": 1.0}},
                              separators=(",", ":")))],
                  duration=6.0,
                  extras=json.dumps({"activateTime": 0.3, "projectileCount": 7, "spawnInterval": 0.1, "initialAngle": 90.0,
                                     "radius": 2.0, "circularSpeed": 120.0, "refreshTime": 1.0,
                                     "offset": {"x": 0.0, "y": 1.0}})),
            basic_attack("75012_1", 2, 2.0, 4.0)], None),

        # The raid.
        "2000001_1": ("Blood Colossus", BOSS, 1.8, colossus_skills(), None),
    }


def hellmag_skills(key, count):
    """Hellmag's first `count` moves under his or his shade's key, then the basic attack."""
    records = [
        skill("DefaultMeleeSkill", f"{key}_1", "Skill1", 36, 14, 24, [melee(14, 2.0, 2.0, 4.0, 2.5, 6)]),
        skill("DefaultMeleeSkill", f"{key}_2", "Skill2", 36, 12, 24, [move(0, 4.0, 12), melee(12, 2.2, 1.5, 3.0, 2.0, 6)]),
        # At least three damage frames: the tutorial teaches dodging the flurry.
        skill("Monster9100Skill3", f"{key}_3", "Skill3", 45, 12, 36,
              [melee(12, 0.9, 1.5, 3.0, 2.0, 6), melee(20, 0.9, 1.5, 3.0, 2.0, 6), melee(28, 0.9, 1.5, 3.0, 2.0, 6)],
              duration=2.5,
              extras=json.dumps({"activateTime": 0.3, "interval": 0.8, "waveCount": 2, "spawnDelay": 0.2,
                                 "disableSeparateModifier": True, "columnCount": 3, "rangeEachColumnX": 2.0,
                                 "distanceBetweenColumnX": 1.0})),
        skill("DefaultMeleeSkill", f"{key}_4", "Skill4", 40, 16, 28, [melee(16, 2.6, 0.0, 8.0, 2.0, 6)]),
        skill("DefaultSpawnerSkill", f"{key}_5", "Skill5", 45, 15, 30, [spawn(15, "1004_1", 3, 0.5, 1.0)]),
        skill("DefaultMeleeSkill", f"{key}_6", "Skill6", 36, 14, 24, [melee(14, 2.4, 3.0, 6.0, 3.0, 6)]),
        skill("DefaultMeleeSkill", f"{key}_7", "Skill7", 45, 18, 30, [melee(18, 3.0, 0.0, 10.0, 3.0, 6)]),
        skill("DefaultMeleeSkill", f"{key}_8", "Skill8", 30, 6, 24, [vanish(6, 3.0)]),
    ][:count]
    return records + [basic_attack(key, count + 1, 2.0, 4.0)]


def tutorial_bosses():
    return {
        "9100_2": ("Hellmag", BOSS, 2.0, hellmag_skills("9100_2", 8), None),
        "9100_1": ("Hellmag's Shade", BOSS, 2.0, hellmag_skills("9100_1", 4), None),
    }


def pets():
    return {
        "1001_1": ("Qirathna", [
            skill("DefaultMeleeSkill", "1001_1_1", "Skill1", 24, 10, 16, [melee(10, 1.0, 0.6, 1.2, 1.0, 1)]),
            skill("DefaultMeleeSkill", "1001_1_2", "Skill2", 30, 10, 20, [self_buff(10, 0.15, 5.0)])]),
        "1001_2": ("Elder Qirathna", [
            skill("DefaultMeleeSkill", "1001_2_1", "Skill1", 24, 10, 16, [melee(10, 1.2, 0.6, 1.2, 1.0, 1)]),
            skill("DefaultMeleeSkill", "1001_2_2", "Skill2", 30, 10, 20, [self_buff(10, 0.2, 5.0)])]),
        "75014_1": ("Ember Wisp", [
            skill("DefaultRangerSkill", "75014_1_1", "Skill1", 24, 10, 16, [ranged(10, 1.0, STONE, 10.0)]),
            skill("DefaultMeleeSkill", "75014_1_2", "Skill2", 30, 10, 20, [self_buff(10, 0.2, 5.0)])]),
        "75015_1": ("Stone Owl", [
            skill("DefaultMeleeSkill", "75015_1_1", "Skill1", 30, 14, 20, [move(0, 2.0, 14), melee(14, 1.2, 0.6, 1.5, 1.5, 1)])]),
    }


# --- writing ---------------------------------------------------------------

# --- relics ----------------------------------------------------------------

RELICS = ROOT / "data/templates/Skills/Equipments/Ancients"
RELIC_LEVELS = (1, 2, 3)
TETHER = "Effect/Skill/Ancient/7005/Tether"
RELIC_ANIMATION = "Skill1"


def vfx(frame, path, follow=False, height=1.0, ahead=0.0):
    """An effect frame placed on the caster, that high above its feet."""
    placing = {"coordinateOrigin": "CasterPosition", "offset": {"x": ahead, "y": height}}
    return {"eventType": 1, "frame": frame, "vfxAssetPath": path, "vfxFollowCasterPosition": follow,
            "vfxConfigString": json.dumps(placing, separators=(",", ":"))}


def silence_rule(duration):
    """A hit silences its target for `duration` seconds (the relic sets its own)."""
    return {"triggerType": 0, "modifierType": 40, "configString": buff_text("Silent", duration)}


def relic(cls, number, length, frames, **extra):
    return skill(cls, f"0_0_{number}", RELIC_ANIMATION, length, 6, 12, frames, **extra)


def relics():
    """The relic skills by number: each relic's one record, the same at every level (the tables give the numbers)."""
    shot = [ranged(6, 1.5, PROJECTILE, 12.0, BURST, IMPACT)]
    return {
        # Every shot leaves a hitbox reaching on from where it ended.
        7000: relic("Ancient7000Skill", 7000, 30, shot + [melee(6, 1.0, 0.0, 2.0, 1.5, 3)]),
        # Battle cry: attack up and damage taken down for 6 s.
        7001: relic("Ancient7001Skill", 7001, 18, [buff_frame(6, "Attack", 6.0, bonus=0.0),
                                                   buff_frame(6, "DamageReduction", 6.0, bonus=0.0, rawBonus=0.0)]),
        # For 8 s every basic attack also strikes the target's weakness.
        7002: relic("Ancient7002Skill", 7002, 240, []),
        # The next active skill within 8 s hits harder.
        7003: relic("Ancient7003Skill", 7003, 240, [buff_frame(6, "SkillDamage", 8.0, bonus=0.0)]),
        # Regeneration: a heal every second for 5 s, ended by the first damage.
        7004: relic("Ancient7004Skill", 7004, 165, [buff_frame(0, "InstantHp", 0.0, point=0.0, percent=0.0)],
                    extras=json.dumps({"auraInterval": 1.0, "activeFrame": 0.0, "duration": 5.0})),
        # The tether: a shot that ties the first enemy it hits to the hero.
        7005: relic("Ancient7005Skill", 7005, 300, shot + [vfx(6, TETHER)],
                    extras=json.dumps({"maxRange": 8.0, "interval": 1.0})),
        # Evasion for the relic's duration.
        7007: relic("Ancient7007Skill", 7007, 18, [buff_frame(6, "Dodge", 0.0, bonus=0.0, rawBonus=0.0)]),
        # Waving shots, alternately up and down.
        7009: relic("Ancient7009Skill", 7009, 45, shot,
                    extras=json.dumps({"minAmplitude": 0.5, "maxAmplitude": 1.5, "minPeriod": 0.4, "maxPeriod": 0.8,
                                       "randomDensity": 3, "projectileCount": 2.5, "interval": 0.2})),
        # Every cooldown shortens for 8 s.
        7010: relic("Ancient7010Skill", 7010, 18, [buff_frame(6, "Cooldown", 8.0, bonus=0.0, rawBonus=0.0)]),
        # A blow that silences what it hits.
        7011: relic("Ancient7011Skill", 7011, 24, [melee(8, 1.2, 1.5, 3.0, 2.0, 6, rules=[silence_rule(1.0)])]),
        # Homing shots; in the arena they finish a weakened foe.
        7012: relic("Ancient7012Skill", 7012, 45, [ranged(6, 1.8, PROJECTILE, 8.0, BURST, IMPACT)],
                    extras=json.dumps({"speed": 8.0, "maxSteeringForce": 3.0, "mass": 1.0, "angleThreshold": 12.0})),
    }


def tether_effect():
    """The tether's line between the hero and its target, with a marker at each end; narrower when stretched."""
    marker = {"type": "ShapeRenderer", "shape": "Circle", "width": 0.3, "height": 0.3, "color": "#9B4DDBFF",
              "sortingOrder": 12}
    return {"name": "Tether", "components": [
        {"type": "EffectGameObjectItem", "initialSize": 1},
        # Lasts until the relic ends it.
        {"type": "ParticleAutoReturnToPool", "timeToLive": 0},
        {"type": "ParticleSystem", "duration": 0.5, "startLifetime": 0.5, "looping": True},
        {"type": "VfxAncient7005Controller",
         "widthCurve": [{"time": 0.0, "value": 1.0}, {"time": 1.0, "value": 0.3}]}],
        "children": [{"name": "Beam", "components": [{"type": "LineRenderer", "width": 0.3}]},
                     {"name": "Start", "components": [marker]}, {"name": "End", "components": [marker]}]}


def write_relics():
    for number, record in relics().items():
        folder = RELICS / str(number)
        folder.mkdir(parents=True, exist_ok=True)
        for level in RELIC_LEVELS:
            name = f"{number}_{level}"
            template = {"name": name, "components": [
                {"type": "ActiveSkillEventFrameConfig", "name": name, "skillConfigs": [record]}]}
            (folder / f"{name}.json").write_text(json.dumps(template, indent=1) + "\n")
    path = ROOT / "data/templates" / (TETHER + ".json")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(tether_effect(), indent=1) + "\n")


# The phases a model's skills play beyond their records' own clips, after them.
LATER_CLIPS = {
    "3_1": [("Skill5_Air", 1.2, False)],
    "3100_1": [("Skill1_Loop", 1.0, False), ("Skill1_Recovery", 0.6, False)],
    "4200_1": [("Skill2_Attack", 0.4, False), ("Skill2_Recovery", 0.5, False)],
    "75002_1": [("Skill1_startup", 0.5, False), ("Skill1_active", 1.0, False), ("Skill1_recovery", 0.6, False)],
    "75009_1": [("Skill1_1", 1.2, False), ("Skill1_2", 1.2, False), ("Skill1_3", 1.2, False)],
}
# Clips that last otherwise than their record's animation length.
CLIP_LENGTHS = {"4201_1": {"Skill1": 1.0}, "2000001_1": {"Skill6": 2.0},
                "3100_1": {"Skill1": 1.2, "Skill2": 1.3333, "Skill4": 2.0},
                "4200_1": {"Skill2": 1.5, "Skill3": 1.5, "Skill4": 1.3333},
                "2_1": {"Skill2": 1.2}}


def clip_entry(name, length, loop=False):
    return {"name": name, "length": length, **({"loop": True} if loop else {})}


def clip_table(key, records, base):
    clips = [clip_entry(*clip) for clip in base]
    names = {c["name"] for c in clips}
    lengths = CLIP_LENGTHS.get(key, {})
    for record in records:
        name = record["animationName"]
        if name and name not in names:
            names.add(name)
            clips.append(clip_entry(name, lengths.get(name, round(max(record["animationLengthInFrame"], 1) / FPS, 4))))
    clips += [clip_entry(*clip) for clip in LATER_CLIPS.get(key, [])]
    return {"clips": clips}


def individual_material(key):
    path = ROOT / f"data/templates/Materials/Individual/Mat_{key}.txt"
    return f"Materials/Individual/Mat_{key}" if path.exists() else "Materials/InGame/Mat_character"


def write_hero_effects(key):
    folder = ROOT / "data/templates" / pathlib.Path(hero_effect_path(key, "")).parent / key
    folder.mkdir(parents=True, exist_ok=True)
    for name, flips in (("Arrival", False), ("Fall", True)):
        (folder / f"{name}.json").write_text(json.dumps(hero_effect_template(name, flips), indent=1) + "\n")


# Models posed by a skeleton of their own (templates/skeletons/) rather than
# by their clip table.
SKELETONS = {"4005_1": "templates/skeletons/Rootmother"}
# Parts a monster shows beyond every fighter's: the blade dancer's eyes
# streak while it dashes; the Rootmother's roots crawl around her feet.
OWN_PARTS = {
    "4005_1": [{"name": "RootAura", "position": [0, 0.1, 0], "components": [
        {"type": "ShapeRenderer", "shape": "Rect", "width": 4.5, "height": 0.3, "color": "5B8C2A", "sortingOrder": 3,
         "material": {"name": "Mat_4005_1_roots", "textures": {"_MainTex": "GUITextures/Fx/rootmother_roots"},
                      "floats": {"_Glow": 0.4}}},
        {"type": "MaterialMotion", "layer0.property": "_MainTex", "layer0.kind": "TexEnv", "layer0.motion": "scroll",
         "layer0.speed": 0.5, "layer0.curveX": "0 0; 1 1", "layer0.curveY": "0 0; 1 0", "layer1.property": "_Glow",
         "layer1.kind": "Float", "layer1.speed": 1.0, "layer1.curveX": "0 0.2; 0.5 0.8; 1 0.2"},
        {"type": "ShiftUV", "random_U": True, "V_Offset": 0.25, "seed": 4005}]}],
    "75003_1": [{"name": "EyesTrail", "position": [0.3, 3.4, 0], "components": [
        {"type": "ShapeRenderer", "shape": "Rect", "width": 0.6, "height": 0.1, "color": "EF4444",
         "labelColor": "FFFFFF", "sortingOrder": 6, "label": "", "labelSize": 8}]}],
}


def write(key, prefab, clips):
    group, sub = key.split("_")
    folder = CHARACTERS / f"Group_{group}" / sub
    folder.mkdir(parents=True, exist_ok=True)
    (folder / f"{key}_Prefab.json").write_text(json.dumps(prefab, indent=1) + "\n")
    CLIPS.mkdir(parents=True, exist_ok=True)
    (CLIPS / f"{key}_Clips.json").write_text(json.dumps(clips, indent=1) + "\n")


def main():
    for key, (name, active_records, passive_records, speed) in heroes().items():
        base = FIGHTER_CLIPS + HERO_CLIPS + OWN_HERO_CLIPS.get(key, [])
        prefab = model(key, name, True, (1.0, 2.0), round(4.0 * speed, 2), 3.0, "Materials/InGame/Mat_character",
                       active_records, passive_records)
        write(key, prefab, clip_table(key, active_records + passive_records, base))
        write_hero_effects(key)
    for key, (name, size, speed, active_records, passive_records) in {**monsters(), **tutorial_bosses()}.items():
        death = 3.0 if size == BOSS else 1.5
        prefab = model(key, name, False, size, speed, death, individual_material(key), active_records, passive_records)
        if key in SKELETONS:
            prefab["components"] = [c for c in prefab["components"] if c["type"] != "ClipAnimation"]
            prefab["children"].append(
                {"name": "Skeleton", "components": [{"type": "SkeletonAnimation", "skeleton": SKELETONS[key]}]})
        prefab["children"] += OWN_PARTS.get(key, [])
        write(key, prefab, clip_table(key, active_records + (passive_records or []), FIGHTER_CLIPS))
    for key, (name, records) in pets().items():
        prefab = model(key, name, False, PET, 3.0, 1.0, "Materials/InGame/arena_enemy", records)
        write(key, prefab, clip_table(key, records, FIGHTER_CLIPS))
    write_relics()


if __name__ == "__main__":
    main()
