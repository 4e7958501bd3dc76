"""The action scripts of the battle's effect tables: actinfo_2.txt, wepinfo.txt and arminfo.txt.

The game compiles each program when it loads the tables and, on a mistake, only logs it and keeps the program up to
that point. This copy of its grammar refuses such a program here instead, at the line that holds it. See
docs/formats/action-scripts.md.
"""

from .. import writer
from . import config
from .battle_names import ACTIONS

# The battle functions, in the order of their ids from 1.
FUNCTIONS = (
    "dmg",
    "基本dmg",
    "tHP",
    "tMHP",
    "tMMP",
    "t呪文確率",
    "tIs死亡",
    "tため回数",
    "tIs眠りマヒ",
    "tIsドラゴン系",
    "tIsメタル系",
    "tIsゾンビ系",
    "tIs空系",
    "tIsBlorp系",
    "tIsデビル系",
    "tIs物質系",
    "tIs獣系",
    "t呪文守備値",
    "tIs主人公",
    "tIsBrumo",
    "tIsTansy",
    "tIsOrvel",
    "tIsプレイヤー",
    "tIsプレイヤーサイド",
    "tIsおこぼれ",
    "tIs味方",
    "tUnitID",
    "対象者数",
    "Is対象最初",
    "Is対象最後",
    "Is必殺技最初",
    "Is必殺技最後",
    "cntMPdmg",
    "cntHPdmg",
    "cntMPheal",
    "cntIsダメージ反射",
    "cntダメージ反射OFF",
    "総予約dmg",
    "平予約dmg",
    "aLV",
    "aHP",
    "aMHP",
    "a消費MP",
    "aMP",
    "a攻撃力",
    "aため倍率",
    "確率",
    "確率範囲",
    "min",
    "ダメージ",
    "ダメージ修正",
    "ダメージ防修",
    "ダメージ一定",
    "ダメージ直",
    "HP全回復",
    "復活",
    "HP回復直",
    "HP回復",
    "ラウズン",
    "MPダメージ直",
    "MP回復直",
    "MPダメージ",
    "MP回復",
    "ためる",
    "ため解除",
    "眠り",
    "マヒ",
    "毒",
    "猛毒",
    "１ターン休み",
    "混乱",
    "ミラージ",
    "ハッシュン",
    "ディバインスペル",
    "ぶきみな光",
    "ソフン",
    "ブレスワ",
    "マジックバリア",
    "ソフテン",
    "ハードン",
    "暗闇の歌",
    "毒解除",
    "マヒ解除",
    "マヒ＆眠り解除",
    "混乱解除",
    "状態変化",
    "即死",
    "自爆",
    "失敗",
    "攻撃ミス",
    "アイテム盗む",
    "ゴールド盗む",
    "ゴールド盗む直",
    "逃げる",
    "会心補正",
    "行動終了",
    "Is判定成功",
    "ダメージ反射",
    "ダメージ予約",
    "ダメージ予約解除",
    "actIs○",
)

_KEYWORDS = {"float": "FLOAT", "int": "INT", "if": "IF", "then": "THEN", "else": "ELSE", "exit": "EXIT"}
_NAME_UNITS = 32  # the game tells names apart by their first 32 UTF-16 units
_MOST_CODES = 1000  # instructions of one program, its closing end included
_MOST_NESTING = 64
_OPERATORS = set("=+-*/%()[]{},;$&|<>!")
_FULL_WIDTH = set("！＄％（）＊＋，－／；＜＝＞［］｛｜｝")
_PAIRS = {"!": ("NOT", "=", "NOTEQ"), "&": ("AND", "&", "ANDAND"), "*": ("STAR", "=", "STAREQ"),
          "+": ("PLUS", "=", "PLUSEQ"), "-": ("MINUS", "=", "MINUSEQ"), "/": ("SLASH", "=", "SLASHEQ"),
          "<": ("LT", "=", "LE"), "=": ("EQUAL", "=", "EQEQ"), ">": ("GT", "=", "GE"), "|": ("OR", "|", "OROR")}
_SINGLE = {"$": "DOLLAR", "%": "PERC", "(": "LPAR", ")": "RPAR", ",": "COMMA", ";": "SEMICOLON", "[": "LBRACK",
           "]": "RBRACK", "{": "LBRACE", "}": "END"}
_WHITE = set("\t\n\v\f\r \x85\xa0\u1680\u2028\u2029\u202f\u205f\u3000") | {chr(c) for c in range(0x2000, 0x200B)}
_INT_MAX = 2**31 - 1


class ScriptError(Exception):
    """A mistake in a program, at a character of its text."""

    def __init__(self, message, column):
        super().__init__(f"{message} (at character {column + 1})")


def _units(text):
    return len(text.encode("utf-16-le")) // 2


def _key(name):
    """The part of a name that the game compares."""
    units = name.encode("utf-16-le")[: 2 * _NAME_UNITS]
    return units.decode("utf-16-le", errors="ignore")


# The keywords first: of two entries of one name the first wins.
_SYMBOLS = {_key(word): (token, 0) for word, token in _KEYWORDS.items()}
for _number, _name in enumerate(FUNCTIONS, 1):
    _SYMBOLS.setdefault(_key(_name), ("EXT_CALL", _number))


class _Program:
    """The game's one-pass compiler, counting what it would emit."""

    def __init__(self, text):
        self.text = "".join(chr(ord(c) - 0xFEE0) if c in _FULL_WIDTH else c for c in text)
        self.pos = 0
        self.codes = 0
        self.depth = 0
        self.token = ("EOF", None)
        self.again = False

    def fail(self, message, at=None):
        raise ScriptError(message, self.pos if at is None else at)

    # ---- tokens

    def _char(self):
        return self.text[self.pos] if self.pos < len(self.text) else ""

    def next(self):
        if self.again:
            self.again = False
            return self.token
        while self._char() in _WHITE and self._char():
            self.pos += 1
        start, c = self.pos, self._char()
        if not c:
            self.token = ("EOF", None)
        elif c == "\\":
            if self.text[self.pos + 1 : self.pos + 2] != '"':
                self.fail("a backslash opens a string only before a double quote")
            self.token = self._string(start)
        elif c in _OPERATORS:
            self.pos += 1
            if c in _PAIRS:
                single, second, pair = _PAIRS[c]
                if self._char() == second:
                    self.pos += 1
                    single = pair
                self.token = (single, None)
            else:
                self.token = (_SINGLE[c], None)
        elif "0" <= c <= "9":
            self.token = self._number(start)
        else:
            self.token = self._word(start)
        self.start = start
        return self.token

    def back(self):
        self.again = True

    def _string(self, start):
        self.pos += 2
        text = []
        while True:
            c = self._char()
            if not c:
                self.fail("文字列が終了していません", start)
            self.pos += 1
            if c in '"\t\n':
                return ("STRING", "".join(text))
            if c != "\\":
                text.append(c)

    def _number(self, start):
        while self._char() and ("0" <= self._char() <= "9" or self._char() == "."):
            self.pos += 1
        digits = self.text[start : self.pos]
        if digits.count(".") > 1:
            self.fail(f"数値が正しくありません [{digits}]", start)
        if "." in digits:
            return ("CONSTF", float(digits))
        if int(digits) > _INT_MAX:
            self.fail(f"数値が正しくありません [{digits}]", start)
        return ("CONST", int(digits))

    def _word(self, start):
        while self._char() and not (
            self._char() in _OPERATORS or "0" <= self._char() <= "9" or self._char() in '"' or self._char() in _WHITE
        ):
            self.pos += 1
        word = self.text[start : self.pos]
        if not word:
            self.fail("式に不正な要素が含まれています [IDENT]: a double quote opens a string only after a backslash")
        token, number = _SYMBOLS.get(_key(word), ("IDENT", word))
        return (token, number if token == "EXT_CALL" else word)

    # ---- code

    def emit(self, count=1):
        self.codes += count
        if self.codes > _MOST_CODES - 1:
            self.fail(f"the program needs more than {_MOST_CODES} instructions")

    def nest(self):
        self.depth += 1
        if self.depth > _MOST_NESTING:
            self.fail(f"nested more than {_MOST_NESTING} deep")

    def compile(self):
        self.block()
        return self.codes + 1

    def block(self):
        self.nest()
        while True:
            kind, _ = self.next()
            if kind == "LBRACE":
                self.block()
            elif kind in ("END", "EOF"):
                break
            elif kind == "IF":
                self.if_statement()
            elif kind == "EXIT":
                self.expression()
                if self.next()[0] != "SEMICOLON":
                    self.fail("return文が ; で終っていません")
                self.emit()
            else:
                self.back()
                self.expression()
                after = self.next()[0]
                if after == "EOF":
                    break
                if after != "SEMICOLON":
                    self.fail("式文が ; で終了していません", self.start)
                self.emit()
        self.depth -= 1

    def if_statement(self):
        self.expression()
        if self.next()[0] not in ("THEN", "LBRACE"):
            self.fail("if文のテスト式の後に then がありません", self.start)
        self.emit()
        self.block()
        if self.next()[0] == "ELSE":
            if self.next()[0] != "LBRACE":
                self.back()
            self.emit(2)
            self.block()
        else:
            self.back()
        self.emit()

    def expression(self):
        self.binary(0)

    _LEVELS = (
        ("OROR",),
        ("ANDAND",),
        ("EQEQ", "NOTEQ"),
        ("LT", "LE", "GT", "GE"),
        ("PLUS", "MINUS", "AND", "OR"),
        ("STAR", "SLASH", "PERC"),
    )

    def binary(self, level):
        if level == len(self._LEVELS):
            return self.unary()
        self.binary(level + 1)
        while self.next()[0] in self._LEVELS[level]:
            self.binary(level + 1)
            self.emit(2 if level < 2 else 1)  # a short-circuit jump and its label, or the operation
        self.back()

    def unary(self):
        self.nest()
        if self.next()[0] in ("FLOAT", "INT", "MINUS", "NOT"):
            self.unary()
            self.emit()
        else:
            self.back()
            self.primary()
        self.depth -= 1

    def primary(self):
        kind, value = self.next()
        if kind in ("CONST", "CONSTF", "STRING"):
            return self.emit()
        if kind == "LPAR":
            self.expression()
            if self.next()[0] != "RPAR":
                self.fail(") がありません", self.start)
            return None
        if kind == "EXT_CALL":
            if self.next()[0] != "LPAR":
                self.fail(f"関数呼び出しに ( がありません: {FUNCTIONS[value - 1]} is a function", self.start)
            if self.next()[0] != "RPAR":
                self.back()
                while True:
                    self.expression()
                    after = self.next()[0]
                    if after != "COMMA":
                        break
                if after != "RPAR":
                    self.fail("不正な引数", self.start)
            return self.emit()
        shown = value if kind == "IDENT" else kind
        return self.fail(f"式に不正な要素が含まれています [{kind}] : {shown}", self.start)


def compile_program(text):
    """The number of instructions of a program, or ScriptError at its first mistake."""
    return _Program(text).compile()


def _program(node):
    """A program as the statement argument that holds it: on one line, whose string constants are written
    \\"text\\" so that the interpreter keeps them inside the argument."""
    text = node.str()
    try:
        compile_program(text)
    except ScriptError as error:
        node.fail(str(error))
    line = " ".join(text.splitlines())
    if '"' in line.replace('\\"', ""):
        node.fail('write a string constant as \\"text\\", so that the quotes stay inside the statement')
    return line


_FORMS = {
    "actions": ("ACTION_EFFECT", ("judgment", "success", "failure", "add_action", "actor_effect")),
    "weapons": ("WEAPON_EFFECT", ("damage", "dmg_const", "mae_saseru", "saseru", "mp_heal", "omake", "hp_heal")),
    "armour": ("ARMOR_EFFECT", ("damage", "spelldef", "counter", "add")),
}


def _id(key_node, table):
    if table == "actions" and not isinstance(key_node.value, int):
        if key_node.str() not in ACTIONS:
            key_node.fail(f"no action is called '{key_node.str()}'")
        return ACTIONS.index(key_node.str())
    return key_node.int(0, _INT_MAX)


def effect_lines(node):
    """The statements of one table: its revision, count and entries in ascending id."""
    node.only("table", "revision", "entries")
    table = node["table"].choice(tuple(_FORMS))
    tag, slots = _FORMS[table]
    entries = {}
    for key, entry in node["entries"].items():
        number = _id(entry.wrap(key), table)
        if number in entries:
            entry.fail(f"a second entry for {number}")
        entry.only("name", *slots)
        if table == "actions" and not entry.get("judgment"):
            entry.fail("an action's entry needs a judgment: without one it would read another script's result")
        entries[number] = entry
    lines = []
    if node.get("revision"):
        lines.append({"REVISION": node["revision"].str()})
    lines.append({f"{tag}_NUM": len(entries)})
    for number in sorted(entries):
        entry = entries[number]
        lines.append({tag: number})
        lines.append({"NAME": entry.get("name", str(number)).str()})
        for slot in slots:
            if entry.get(slot):
                lines.append({slot.upper(): _program(entry[slot])})
        lines.append(f"{tag}_END")
    return lines


@writer("action_scripts")
def write_action_scripts(node, ctx):
    return config.config_bytes(node.wrap(effect_lines(node)), "utf-8-sig")
