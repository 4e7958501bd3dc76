"""The party AI, bin/playerai02.bin: what party members under tactics do. See docs/formats/party-ai.md."""

import re
import struct

from .. import writer
from .pack import version_header

_HEADER = struct.Struct("<4i6i")
_SELECT = struct.Struct("<hbbbbh")
_FLOW = struct.Struct("<6hi8h")
_ITEM = struct.Struct("<ii")
_HEADER_SIZE = 32 + _HEADER.size
_INT16 = (-32768, 32767)

_TACTICS = ("GANGAN", "TENSION", "LIFE", "BALANCE", "NOSPELL", "NULL")
_CLASSES = {
    name: number
    for number, name in enumerate(
        "ATTACK ATTACK_MP0 ATTACK_MPUSE HEAL HEAL_MP0 REVIVE REVIVE_MP0 CURE CURE_MP0 ATTACK_DEATH CONFUSE SLEEP"
        " SKIP_TURN HUSH MIRAGE TREMBLE DEF_DOWN AGI_DOWN TENSION_SAGE DIVINE_SPELL DEF_UP AGI_UP TAME EMPOWER"
        " BREATHWARD MAGIC_BARRIER ICE_SHIELD FIRE_SHIELD GUARD SPELLMIRROR SIPHON MPGIFT MARTYR".split(),
        start=1,
    )
}
# Flow steps: 0 ends the walk, 1 offers actions and ends once one is chosen, 2 offers actions and goes on, 3 ends on a
# good enough best score, 4 only branches.
_STEPS = {"end": 0, "act": 1, "list": 2, "select": 3, "branch": 4}
_CHANCE_ALWAYS = 10000  # ten-thousandths

_INT, _FLOAT, _OPERATOR, _FUNCTION, _SENTENCE = range(5)
_STACK_SIZE = 32
_OPERATORS = {name: code for code, name in enumerate(
    "ADD SUB MUL DIV AND OR XOR LESSEQ LESS MOREEQ MORE EQ NOT PERCENT".split(), start=1)}
_ONE_OPERAND = ("NOT", "PERCENT")
_SENTENCES = {"PARTY": 1, "ENEMY": 2, "ACTOR": 3, "TARGET": 4}
_CLOSE = "END"  # closes the open sentence; written as a sentence item of kind 0
# The battle values that a calculation may read, by the first id of each run.
_VALUE_RUNS = (
    # The whole battle.
    (11, """
    PLAYER_NUM_DEAD PLAYER_NUM_ALIVE PLAYER_NUM ENEMY_NUM_ALIVE RAND RAND_ACTION PLAYER_MAX_ATTACK
    ACTOR_ATTACK ENEMY_MAX_ATTACK ENEMY_MAX_DIFFENCE EVENT
    """),
    # Status bits, as a float of their 32-bit half of the status word.
    (101, """
    STAT_DEATH STAT_IRONHIDE STAT_PARALYSIS STAT_SLEEP STAT_SPIRITUALS STAT_MIRAGE STAT_CLOUD_DUST
    STAT_GLARE STAT_EMPOWR STAT_BREATHWARD STAT_SPELLMIRROR STAT_ACCUMULATE STAT_GUARD STAT_ODORIFUUJI
    STAT_HUSH STAT_DRAGORAM STAT_MIMICRY STAT_CONFUSE STAT_SKIPTURN STAT_MAGICBARRIER STAT_POISON_HIGH
    STAT_POISON STAT_CHG_DEFENCE STAT_CHG_AGILITY STAT_CURSE STAT_FIRESHIELD STAT_ICESHIELD
    STAT_BUKIMI_HIKARI STAT_KOORITSUKI STAT_HALFMIGHT STAT_MIGAWARI STAT_TENCHI_KAMAE STAT_CHG_FOOL
    STAT_TUMBLER STAT_TREMBLE STAT_DIVINE_SPELL
    """),
    # Masks; each reads 2.
    (151, """
    STAT_MASK_DONTACT STAT_MASK_MIRAGE STAT_MASK_BAD STAT_MASK_GOOD
    """),
    # The subject's values.
    (201, """
    HP MAXHP MP MAXMP ATTACK ATTACK_DEF DIFFENCE DIFFENCE_DEF STATE_LOW TAME UNITID KYOUHU
    STAT_REGIST_TENSYON_RATE STAT_REGIST_TENSYON STAT_REGIST_ACT
    """),
    # The subject's resistance grade of each kind.
    (251, """
    STAT_REGIST_100 STAT_REGIST_CINDER STAT_REGIST_SEAR STAT_REGIST_BURST STAT_REGIST_GALE
    STAT_REGIST_BOLT STAT_REGIST_RIME STAT_REGIST_MIRAGE STAT_REGIST_LULL STAT_REGIST_DOOM
    STAT_REGIST_SIPHON STAT_REGIST_HUSH STAT_REGIST_ADDLE STAT_REGIST_SOFTEN STAT_REGIST_SLACKENING
    STAT_REGIST_POISON STAT_REGIST_YASUMI STAT_REGIST_ODORIFUUJI STAT_REGIST_HONOO STAT_REGIST_HUBUKI
    STAT_REGIST_TATAKI STAT_REGIST_MAHI STAT_REGIST_GUNTAI STAT_REGIST_MIMICRY STAT_REGIST_SELFBLAST
    """),
    # The subject's states and abilities; 318 and 319 have no name.
    (301, """
    MOUDOKU MAHI NEMURI KONRAN BREATHWARD HUSH MIRAGE PATH1 EMPOWER HARDEN SOFTEN USE_DANCE NOTDANCE
    USE_FIRE_S STATE_FIRE_S USE_ICE_S STATE_ICE_S
    """),
    # More of them.
    (320, """
    NOT_MOVE USEFIRE USEMASIC USEATTACK USEHEAL USEREVIVE TENSION_MAX TENSION_HIGH_IPPO TENSION_SUPER
    TENSION_LEVEL POISON USE_ITETHUKUHADOU
    """),
    # The trial result of the action being scored.
    (501, """
    HITRATE RESULT_DMG RESULT_RMG_RATE RESULT_KILL RESULT_DEATH RESULT_HEAL RESULT_HEAL_RATE
    RESULT_REVIVE RESULT_REVIVE_HP_RATE ADDSTATE SUBSTATE RESULT_MP_DMG RESULT_MP_HEAL ACTIONMP
    ACTIONMP_S RESULT_DEF_HENKA RESULT_AGI_HENKA RESULT_DEF_HENKA_RATE RESULT_AGI_HENKA_RATE
    RESULT_TAME_HENKA RESULT_SUPERHIGHTENSION RESULT_HP RESULT_HP_RATE RESULT_MP RESULT_MP_RATE
    RESULT_STATE_LOW RESULT_STATE_HIGH RESULT_TAME RESULT_DEF RESULT_AGI RESULT_JIBAKU ACTION_NORMAL
    ACTION_ID ACTION_HISTORY RESULT_MAX_KILL
    """),
)
_VALUES = {name: start + index for start, names in _VALUE_RUNS for index, name in enumerate(names.split())}
_NUMBER = re.compile(r"[-+]?[0-9]+")
_REAL = re.compile(r"[-+]?([0-9]+\.[0-9]*|\.[0-9]+)")


def _items(node):
    """The items of one calculation, checked as the game evaluates them: no operator short of operands, at most 32
    values on the stack, sentences closed and not nested, and one value left at the end."""
    items, depth, sentence = [], 0, None
    for token in node.str().split():
        if _NUMBER.fullmatch(token):
            value = int(token)
            if abs(value) > 1 << 24:
                node.fail(f"{token} cannot be held exactly; numbers are held as floats")
            items.append(_ITEM.pack(value, _INT))
            depth += 1
        elif _REAL.fullmatch(token):
            items.append(struct.pack("<fi", float(token), _FLOAT))
            depth += 1
        elif token in _OPERATORS:
            need = 1 if token in _ONE_OPERAND else 2
            floor = sentence[1] if sentence else 0
            if depth - floor < need:
                node.fail(f"{token} needs {need} values before it")
            items.append(_ITEM.pack(_OPERATORS[token], _OPERATOR))
            depth -= need - 1
        elif token in _VALUES:
            items.append(_ITEM.pack(_VALUES[token], _FUNCTION))
            depth += 1
        elif token in _SENTENCES:
            if sentence:
                node.fail(f"{token} opens a sentence inside the {sentence[0]} sentence; they do not nest")
            items.append(_ITEM.pack(_SENTENCES[token], _SENTENCE))
            sentence = (token, depth)
        elif token == _CLOSE:
            if not sentence:
                node.fail("END closes no sentence")
            name, floor = sentence
            inside = depth - floor
            if name in ("PARTY", "ENEMY"):
                if inside != 2:
                    node.fail(f"a {name} sentence holds a threshold and a condition, and this one leaves {inside} values")
                depth = floor + 1
            elif inside != 1:
                node.fail(f"an {name} sentence holds one value, and this one leaves {inside}")
            items.append(_ITEM.pack(0, _SENTENCE))
            sentence = None
        else:
            node.fail(f"'{token}' is no number, operator, sentence or battle value")
        if depth > _STACK_SIZE:
            node.fail(f"it needs more than the {_STACK_SIZE} places of the stack")
    if sentence:
        node.fail(f"the {sentence[0]} sentence is not closed with END")
    if depth != 1:
        node.fail(f"it leaves {depth} values; a calculation gives one")
    return items


def _calculations(node):
    """Calculation 0 is an empty placeholder: a flow step names no judge with 0."""
    names, bodies = {}, [struct.pack("<i", 0)]
    for name, calc in node.items():
        items = _items(calc)
        names[name] = len(bodies)
        bodies.append(struct.pack("<i", len(items)) + b"".join(items))
    offsets, offset = [], 4 + 4 * len(bodies)
    for body in bodies:
        offsets.append(offset)
        offset += len(body)
    return names, struct.pack(f"<{1 + len(offsets)}i", len(bodies), *offsets) + b"".join(bodies)


def _selects(node):
    names, records = {}, []
    for name, select in node.items():
        select.only("class", "second_check", "mp")
        action_class = select["class"].choice(_CLASSES)
        names[name] = len(records)
        records.append(_SELECT.pack(action_class, 0, select.get("second_check", True).bool(),
                                    select.get("mp", False).bool(), 0, 0))
    return names, b"".join(records)


def _labels(tactic, steps, first):
    """Each named step's flow index."""
    labels = {}
    for index, step in enumerate(steps, start=first):
        if step.get("name"):
            label = step["name"].str()
            if label in labels:
                step["name"].fail(f"a second step called '{label}' in {tactic}")
            labels[label] = index
    last = steps[-1]
    if last.get("step", "act").choice(_STEPS) != 0 and not (last.get("then") and last.get("else")):
        last.fail(f"the last step of {tactic} must end the walk, or name where both of its answers go")
    return labels


def _successor(step, key, labels):
    """A named step's flow index; 0, the following record, when none is named."""
    if not step.get(key):
        return 0
    label = step[key].str()
    if label not in labels:
        step[key].fail(f"no step of this tactic is called '{label}'")
    return labels[label]


def _flow(step, index, labels, calcs, selects):
    step.only("name", "id", "step", "judge", "select", "score", "allow", "chance", "then", "else")
    kind = step.get("step", "act").choice(_STEPS)
    select = score = 0
    if kind in (1, 2):
        select = step["select"].choice(selects)
        score = step["score"].choice(calcs)
    elif step.get("select") or step.get("score"):
        step.fail("only an 'act' or 'list' step offers actions")
    return _FLOW.pack(
        step.get("id", index).int(1, _INT16[1]),  # an ID of 0 would end the table
        step["judge"].choice(calcs) if step.get("judge") else 0,
        kind,
        select,
        _successor(step, "then", labels),
        _successor(step, "else", labels),
        0, 0, 0,
        score,
        step.get("allow", 0).int(*_INT16),
        step.get("chance", _CHANCE_ALWAYS).int(0, _CHANCE_ALWAYS),
        0, 0, 0,
    )


def _flows(node, calcs, selects):
    """The flow table: a placeholder at index 0 (a tactic at offset 0 has no flow), each tactic's steps in order, and
    the end record of ID 0. Each tactic's steps reach only each other."""
    node.only(*_TACTICS)
    offsets, records = [0] * len(_TACTICS), [bytes(_FLOW.size)]
    for tactic, steps in node.items():
        steps = steps.list(least=1)
        first = len(records)
        offsets[_TACTICS.index(tactic)] = first
        labels = _labels(tactic, steps, first)
        records += [_flow(step, first + i, labels, calcs, selects) for i, step in enumerate(steps)]
    records.append(bytes(_FLOW.size))
    return offsets, b"".join(records)


@writer("party_ai")
def write_party_ai(node, ctx):
    node.only("version", "created", "selects", "calculations", "flows")
    select_names, select_table = _selects(node["selects"])
    calc_names, calc_table = _calculations(node["calculations"])
    offsets, flow_table = _flows(node["flows"], calc_names, select_names)
    calc_head = _HEADER_SIZE + len(select_table)
    flow_head = calc_head + len(calc_table)
    header = _HEADER.pack(_HEADER_SIZE, len(select_names), calc_head, flow_head, *offsets)
    return version_header(node) + header + select_table + calc_table + flow_table
