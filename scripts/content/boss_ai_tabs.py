#!/usr/bin/env python3
"""Writes the class-name rows of the flying, evade and range actions and the
boss and miniboss reactions in data/tools/AITools.json.

Every BOSS_ and MINIBOSS_ tab gets, beside its walk and its skills (which
then stay available in every mode):
- rage: once below half health the fighter switches to its rage mode, with
  a red rim light while it roars;
- stun: every quarter of its health lost staggers it for 1 to 1.5 s;
- evade: when its target casts a hero skill whose reach covers it, it dashes
  away from the caster (turning back near the camera's edges);
- danger areas: in rage, while it stands where a hero's big skill will land,
  it dashes out of the area;
- turn: whenever its target is behind it (the hero dashed through it, or it
  dashed past the hero) it turns to face it; its first skill, the melee
  strike in front of it, waits until it does.
Re-running replaces these records; the tabs' own records keep their ids.

Run from the repository root: python3 scripts/content/boss_ai_tabs.py
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
TOOLS = ROOT / "data/tools/AITools.json"

CLASS_ROWS = {
    19: "FlyIdleAction",
    20: "BeeMoveForwardAction",
    21: "BeeMoveBackwardAction",
    40: "EvadeSkillAction",
    47: "FlyAction",
    51: "FlierBackwardAction",
    57: "FlierForwardAction",
}

# AI enumerations by value.
CAST_SKILL_1, ROTATE, RAGE, STUN, EVADE_SKILL, DASH_LEFT_TARGET = 9, 17, 4, 22, 40, 39
FLAG_NORMAL, FLAG_RAGE, FLAG_ALL = 0, 1, 5
LEVEL_BYPASS_GLOBAL, LEVEL_SUPER = 2, 3
HP_THRESHOLD, HP_LOST, DEDUCT_OVER_TIME, IN_TARGET_SKILL_RANGE, ALWAYS_TRUE = 6, 7, 2, 19, 17
TRIGGER_SUPER = 3
OPPONENT_IN_THE_BACK, IN_DANGEROUS_AREA = 5, 12

REACTION_IDS = (90, 91, 92, 93, 94)
TARGET_PLAYER = {
    "group": [{"group": 0, "tag": 0, "value": 0, "applyScoreRange": 100000}],
    "tag": [{"group": 0, "tag": 0, "value": 1, "applyScoreRange": 100000}],
}


def reactions(tab):
    def trigger(kind, **fields):
        return dict(mobType=tab, type=kind, **fields)

    return [
        dict(actionName=RAGE, mobType=tab, id=90, score=20, actionLevel=LEVEL_SUPER, flagEnable=FLAG_NORMAL,
             basicPoint=[100, 100], originalStartupTime=[0, 0], originalLocalCooldown=30,
             materialColorEffect={"to": [1, 0.2, 0.2, 1], "useEffect": True},
             trigger=[trigger(HP_THRESHOLD, triggerLevel=TRIGGER_SUPER, hpDrop=50, pointDeduct=100)],
             **TARGET_PLAYER),
        dict(actionName=STUN, mobType=tab, id=91, score=19, actionLevel=LEVEL_SUPER, flagEnable=FLAG_ALL,
             basicPoint=[100, 100], originalStartupTime=[0, 0], originalLocalCooldown=8, bypassCheckState=True,
             originalDuration=[1, 1.5],
             trigger=[trigger(HP_LOST, triggerLevel=TRIGGER_SUPER, hpLost=25, pointDeduct=100)], **TARGET_PLAYER),
        dict(actionName=EVADE_SKILL, mobType=tab, id=92, score=18, actionLevel=LEVEL_BYPASS_GLOBAL,
             flagEnable=FLAG_ALL, basicPoint=[100, 100], originalStartupTime=[0, 0], originalLocalCooldown=3,
             originalDuration=[0.3, 0.5], disableApproachTarget=True,
             trigger=[trigger(IN_TARGET_SKILL_RANGE, triggerLevel=TRIGGER_SUPER, pointDeduct=100)], **TARGET_PLAYER),
        dict(actionName=DASH_LEFT_TARGET, mobType=tab, id=93, score=17, actionLevel=LEVEL_BYPASS_GLOBAL,
             flagEnable=FLAG_RAGE, basicPoint=[20, 20], originalStartupTime=[0, 0], originalLocalCooldown=2,
             originalDuration=[0.4, 0.6], distanceToEdgeChangeDirection=4,
             trigger=[trigger(DEDUCT_OVER_TIME, pointPerSeconds=100)],
             awakeConditions=[{"type": IN_DANGEROUS_AREA, "require": True}], **TARGET_PLAYER),
        dict(actionName=ROTATE, mobType=tab, id=94, score=16, actionLevel=LEVEL_BYPASS_GLOBAL, flagEnable=FLAG_ALL,
             basicPoint=[100, 100], originalStartupTime=[0, 0], originalLocalCooldown=0.3,
             trigger=[trigger(ALWAYS_TRUE, pointPerSeconds=100)],
             awakeConditions=[{"type": OPPONENT_IN_THE_BACK, "require": True}], **TARGET_PLAYER),
    ]


def is_boss_tab(tab):
    return tab.startswith("BOSS_") or tab.startswith("MINIBOSS_")


def main():
    tools = json.loads(TOOLS.read_text())
    rows = [row for row in tools["ActionNameToClassConfigs"] if row["type"] not in CLASS_ROWS]
    rows += [{"type": kind, "className": name} for kind, name in CLASS_ROWS.items()]
    tools["ActionNameToClassConfigs"] = sorted(rows, key=lambda row: row["type"])

    records = []
    tabs = []
    # Where each tab's reactions stood, so that re-running keeps its order.
    reactions_at = {}
    for record in tools["dic"]:
        tab = record["mobType"]
        if is_boss_tab(tab):
            if record["id"] in REACTION_IDS:
                reactions_at.setdefault(tab, len(records))
                continue
            record["flagEnable"] = FLAG_ALL
            if record["actionName"] == CAST_SKILL_1:
                record["checkisInFrontOf"] = True
            if tab not in tabs:
                tabs.append(tab)
        records.append(record)
    for tab in reversed(tabs):
        at = reactions_at.get(tab)
        if at is None:
            at = 1 + max(i for i, record in enumerate(records) if record["mobType"] == tab)
        records[at:at] = reactions(tab)
    tools["dic"] = records
    TOOLS.write_text(json.dumps(tools, indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
