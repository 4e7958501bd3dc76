"""The battle's message tables: the scenes of actions and effects, and their texts. See docs/formats/battle-messages.md."""

import re

from .. import writer
from .config import config_bytes
from .messages import numbered_texts

# The situations a battle text is for, by the number that the scene lines carry.
SCENE_TYPES = {
    name: number
    for number, name in enumerate(
        """ACT OK NG P_OK P_OK_P P_NG M_OK M_OK_P M_NG SPECIAL P_NG_NOMOVE M_NG_NOMOVE P_NG_TANSY JIBAKU CONTINUED
        P_NOEFFECT M_NOEFFECT ACT_NG ACT_P ACT_M DEAD DEAD_P DEAD_M ACT_NG_P ACT_NG_M P_NG_HERO P_DEATH M_DEATH
        P_JIBAKU M_JIBAKU P_CONTINUE M_CONTINUE P_NG_BRUMO P_NG_ORVEL P_NOEFFECT_HERO P_NOEFFECT_BRUMO
        P_NOEFFECT_TANSY P_NOEFFECT_ORVEL P_CONTINUE_HERO P_CONTINUE_BRUMO P_CONTINUE_TANSY P_CONTINUE_ORVEL
        P_NG_NOMOVE_HERO P_NG_NOMOVE_BRUMO P_NG_NOMOVE_TANSY P_NG_NOMOVE_ORVEL""".split()
    )
}
# A scene names its text by a signed 16-bit number.
HIGHEST_SCENE_TEXT = 32767
HIGHEST_TEXT = 0x7FFFFFFF
I16 = (-32768, 32767)

_KINDS = {
    # of: (count tag, id tag, end tag, id fields)
    "actions": ("ACT_MES_NUM", "ACT_ID", "ACT_END", ("action",)),
    "effects": ("ACT_EFF_MES_NUM", "ACT_EFF_ID", "ACT_EFF_END", ("effect", "sub_effect")),
}
_TEXT_TAGS = {
    "actions": ("ACT_MES_TEXT_NUM", "ACT_MES_TEXT"),
    "effects": ("ACT_EFF_MES_TEXT_NUM", "ACT_EFF_MES_TEXT"),
    "extra": ("ACT_EXT_MES_TEXT_NUM", "ACT_EXT_MES_TEXT"),
}

# The sections of a battle template: keyword, the tags that may stand inside it, and the tag that closes it.
_SECTIONS = {
    "ACTOR_SOLO": (["ELSE_ACTOR_NOT_SOLO"], "ENDIF_ACTOR_SOLO"),
    "TARGET_SOLO": (["ELSE_TARGET_NOT_SOLO"], "ENDIF_TARGET_SOLO"),
    "SING value": (["ELSE_NOT_SING"], "ENDIF_SING"),
    "SOLO": (["ELSE_NOT_SOLO"], "ENDIF_SOLO"),
    "MIX": (["ELSE_NOT_MIX"], "ENDIF_MIX"),
    "ACTOR_M": (["IF_ACTOR_F", "IF_ACTOR_N"], "ENDIF_ACTOR_MFN"),
    "TARGET_M": (["IF_TARGET_F", "IF_TARGET_N"], "ENDIF_TARGET_MFN"),
    "ACT=TARGET": (["ELSE_ACT!=TARGET"], "ENDIF_ACT=TARGET"),
    "TARGETTOP_SIDE_P": (["ELSE_NOT_TARGETTOP_SIDE_P"], "ENDIF_TARGETTOP_SIDE_P"),
    "TEAM_TITLE_EXIST": (["ELSE_NOT_TEAM_TITLE_EXIST"], "ENDIF_TEAM_TITLE_EXIST"),
    "PR_ACTOR": (["ELSE_ACTOR_NOT_PR"], "ENDIF_ACTOR_PR"),
    "PR_TARGET": (["ELSE_TARGET_NOT_PR"], "ENDIF_TARGET_PR"),
    "I_NAME_1_M": (["IF_I_NAME_1_F", "IF_I_NAME_1_N"], "ENDIF_I_NAME_1_SEX"),
}
_CLOSINGS = {closing for _, closing in _SECTIONS.values()}
_INNERS = {inner for inners, _ in _SECTIONS.values() for inner in inners}
_R_VOWEL = re.compile(r"(IF|ELSE_NOT|ENDIF)_R_VOWEL_(IN_)?([A-Z0-9_]+)")
_TAG = re.compile(r"<([^<>]*)>")
# Texts filled by "%s" places, and how many each must have: the end-state lines that name the actor and the target
# that way (end states 0, 2, 3 and those past 28, in their plain and their special form), two further events, and the
# recipe hints. The second lines of an end state (800 on) are shown as they stand and have no places.
_SPRINTF_END_STATES = {0, 2, 3, *range(29, 50)}
_PLACES = {
    **{base + state: 2 for base in (700, 750) for state in _SPRINTF_END_STATES},
    30001: 1,
    30011: 1,
    51001: 3,
    51002: 4,
}
# Extra texts that reach the screen without the battle's tag pass: shown as they stand, or filled only by their "%s"
# places. A battle tag in them would be shown as it is written, or read by the message window as something else.
_UNEXPANDED = {10, 22, 145, 257, 500, *range(800, 900), 30000, 30012, 30013, 50012, 50015, 50020, 50021, 50022, *_PLACES}
_BATTLE_TAGS = {
    tag.lower()
    for tag in """ACTOR DEF_ART_ACTOR INDEF_ART_ACTOR ACTION DEF_ART_ACTION INDEF_ART_ACTION TARGET DEF_ART_TARGET
    INDEF_ART_TARGET TARGET1 TARGET2 INDEF_ART_TARGET_1 INDEF_ART_TARGET_2 target_top INDEF_ART_TARGET_TOP AVG VALUE
    TEAM_TITLE team TEAM_NAME TEAM_OWNER player alive_player alive_players item DEF_ART_SGL_I_NAME
    INDEF_ART_SGL_I_NAME NICK_NAME cause_item steal_item VALUE0 VALUE1 VALUE2 VALUE3""".split()
}


def _check_sections(entry):
    """Every section is opened, divided and closed in order, and no '<' is left open."""
    text = entry.str()
    if text.count("<") != text.count(">"):
        entry.fail("a '<' or '>' of this text has no partner")
    open_sections, deepest = [], 0
    for match in _TAG.finditer(text):
        tag = match.group(1)
        if vowel := _R_VOWEL.fullmatch(tag):
            word, name = vowel.group(1), f"R_VOWEL_{vowel.group(2) or ''}{vowel.group(3)}"
            inner, closing = [f"ELSE_NOT_{name}"], f"ENDIF_{name}"
            if word == "IF":
                open_sections.append((name, inner, closing))
                deepest = max(deepest, len(open_sections))
                continue
            tag = f"{word}_{name}"
        elif tag.startswith("IF_") and tag[3:] in _SECTIONS:
            open_sections.append((tag[3:], *_SECTIONS[tag[3:]]))
            deepest = max(deepest, len(open_sections))
            continue
        is_battle_tag = tag in _CLOSINGS or tag in _INNERS or tag.startswith(("ENDIF_R_VOWEL_", "ELSE_NOT_R_VOWEL_"))
        if not is_battle_tag:
            continue
        if not open_sections:
            entry.fail(f"<{tag}> stands outside any section")
        name, inner, closing = open_sections[-1]
        if tag == closing:
            open_sections.pop()
        elif tag not in inner:
            entry.fail(f"<{tag}> stands in the section <IF_{name}>, which it does not belong to")
    if open_sections:
        entry.fail(f"the section <IF_{open_sections[-1][0]}> is not closed")
    if deepest > 12:
        entry.fail("sections nest deeper than the 12 passes that resolve them")


def _check_places(number, entry):
    places = _PLACES.get(number)
    if places is not None and entry.str().count("%s") != places:
        entry.fail(f"text {number} needs {places} '%s' places, and has {entry.str().count('%s')}")


# The message window takes what stands before the first of these, near a line's start, as the name of who speaks, and
# draws it in the speaker's tab. No battle line is spoken, so none may hold one ("<:" opens a tag, not a name).
_SPEAKER_SEPARATORS = re.compile(r"(?<!<)[:\u300c\uff62]")


def _check_speaker(entry):
    if match := _SPEAKER_SEPARATORS.search(entry.str()):
        entry.fail(f"the message window would take what stands before '{match.group(0)}' for a speaker's name")


def _check_unexpanded(number, entry):
    if number not in _UNEXPANDED:
        return
    for match in _TAG.finditer(entry.str()):
        tag = match.group(1)
        if tag.lower() in _BATTLE_TAGS or tag.startswith("#G#"):
            entry.fail(f"text {number} is shown without its tags replaced, so <{tag}> would stand as it is")


def _scene_line(scene):
    scene = scene.only("scene", "special", "field", "text")
    return {
        "SCENE": scene.wrap(
            [
                scene["scene"].choice(SCENE_TYPES),
                scene.get("special", 0).int(*I16),
                1 if scene.get("field", False).bool() else 0,
                scene["text"].int(0, HIGHEST_SCENE_TEXT),
            ]
        )
    }


@writer("battle_scenes")
def write_battle_scenes(node, ctx):
    node.only("of", "version", "date", "records")
    count_tag, id_tag, end_tag, id_fields = node["of"].choice(_KINDS)
    lines = [{"VERSION": node.get("version", "1")}, {"DATE": node.get("date", "")}]
    records = list(node["records"])
    lines.append({count_tag: node.wrap(len(records))})
    for record in records:
        record = record.only(*id_fields, "scenes")
        scenes = list(record["scenes"])
        ids = [record[field].int(*I16) if field != "sub_effect" else record.get(field, -1).int(*I16) for field in id_fields]
        lines.append({id_tag: record.wrap([*ids, len(scenes)])})
        lines += [_scene_line(scene) for scene in scenes]
        lines.append(end_tag)
    return config_bytes(node.wrap(lines), "utf-8-sig")


@writer("battle_texts")
def write_battle_texts(node, ctx):
    count_tag, text_tag = node["of"].choice(_TEXT_TAGS)
    extra = node["of"].str() == "extra"
    texts = numbered_texts(node.without("of", "version", "date"), ctx, HIGHEST_TEXT)
    lines = [{"VERSION": node.get("version", "1")}, {"DATE": node.get("date", "")}, {count_tag: node.wrap(len(texts))}]
    for number, entry in texts.items():
        _check_sections(entry)
        _check_speaker(entry)
        if extra:
            _check_places(number, entry)
            _check_unexpanded(number, entry)
        lines.append({text_tag: entry.wrap([number, entry.str()])})
    return config_bytes(node.wrap(lines), "utf-8-sig")
