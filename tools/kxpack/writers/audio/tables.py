"""Effect lists and the tables of music and map sounds, with their banks (docs/formats/sound-tables.md)."""

import posixpath

from ... import writer
from ..pack import pack_bytes
from .bank import BANK_SUFFIX, ENTRY_KEYS, pack_bank

_EFFECT_FOLDER = "snd2/SEData"
_MUSIC_FOLDER = "wav/bgm"
_VOICE_FOLDER = "wav/btl"
_FIRST_VOICE_LINE = 1000  # voices are found by name; their lines are numbered after every piece of music
_STATIONED = ("SY_000", "BS_999", "FG_000")
_REDIRECTABLE = ("FG", "BS", "EV", "SY", "SP")
_DEFAULT_VOLUME = 100
_OBJECT_COLUMNS = 6


def _lines(rows):
    return "".join("\t".join(map(str, row)) + "\n" for row in rows)


def _entry(number, name, node, port="*", program=None):
    loop = "loop" if node.get("loop", False).bool() else ""
    volume = node.get("volume", _DEFAULT_VOLUME).int(0, 127)
    spread = node.get("pitch_spread", 0).float(0, 24)
    pitch = ["random", spread, -spread] if spread else []
    return [number, "", "", port, "", number if program is None else program, 0, loop, name, volume, *pitch]


def _numbered(node, most):
    """A mapping by number, or a list of such mappings, as one dict."""
    return {item.wrap(number).int(0, most): item for part in node.one_or_many() for number, item in part.items()}


@writer("effect_list")
def write_effect_list(node, ctx):
    name = posixpath.basename(ctx.path).partition(".")[0]
    effects = _numbered(node.only("effects")["effects"], 999)
    rows, banks = [], []
    for number in range(max(effects, default=0) + 1):
        effect = effects.get(number, node.wrap({}))
        if number not in effects:
            rows.append(_entry(number, "soundless", effect))
        elif "port" in effect:
            effect.only("port", "number")
            rows.append(_entry(number, "", effect, effect["port"].choice(_REDIRECTABLE), effect["number"].int(0, 999)))
        else:
            sound = f"{name}_{number:03}"
            banks.append((sound + BANK_SUFFIX, pack_bank(sound, effect.only(*ENTRY_KEYS, "volume", "pitch_spread"))))
            rows.append(_entry(number, sound + ".stage3d", effect))
    for file, data in [(name + ".pac", pack_bytes(banks))] if name in _STATIONED else banks:
        ctx.emit(f"{_EFFECT_FOLDER}/{file}", data)
    return _lines([*rows, ["END"]]).encode()


@writer("music")
def write_music(node, ctx):
    node.only(*ENTRY_KEYS, "numbers", "volume")
    bank = pack_bank(posixpath.basename(ctx.path), node)
    for number in node["numbers"].one_or_many():
        ctx.emit(f"{_MUSIC_FOLDER}/BG_{number.int(0, 999):03}{BANK_SUFFIX}", bank)


@writer("voice")
def write_voice(node, ctx):
    node.only(*ENTRY_KEYS, "names", "volume")
    for name in node["names"].one_or_many():
        text = name.str()
        if not text.isdigit():
            name.fail(f"a voice's name is its number, not '{text}'")
        ctx.emit(f"{_VOICE_FOLDER}/{text}{BANK_SUFFIX}", pack_bank(text, node))


@writer("music_table")
def write_music_table(node, ctx):
    node.only("pieces", "voices")
    pieces = {}
    for file in ctx.glob(node["pieces"]):
        for piece in ctx.load(file).one_or_many():
            for number in piece["numbers"].one_or_many():
                if pieces.setdefault(number.int(0, 999), piece) is not piece:
                    number.fail(f"a second piece with number {number.int()}")
    rows = [_entry(number, f"BG_{number:03}.mwv", pieces[number]) for number in sorted(pieces)]
    voices = {}
    for file in ctx.glob(node["voices"]) if "voices" in node else []:
        for voice in ctx.load(file).one_or_many():
            for name in voice["names"].one_or_many():
                if voices.setdefault(name.str(), voice) is not voice:
                    name.fail(f"a second voice named {name.str()}")
    rows += [_entry(_FIRST_VOICE_LINE + i, f"{name}.mwv", voices[name]) for i, name in enumerate(sorted(voices))]
    return _lines([*rows, ["END"]]).encode()


@writer("movie_sound_table")
def write_movie_sound_table(node, ctx):
    movies = node.only("movies").get("movies").items()
    rows = [_entry(number, f"{name}.webm", movie.only("volume")) for number, (name, movie) in enumerate(movies)]
    return _lines([["# movie sounds"], *rows, ["END"]]).encode()


def _set_column(node, prefix):
    if not node:
        return "-"
    return "*" if node.value == "keep" else f"{prefix}_{node.int(0, 999):03}"


@writer("map_sound_index")
def write_map_sound_index(node, ctx):
    rows = []
    for number, entry in sorted(_numbered(node.only("sets")["sets"], 32767).items()):
        entry.only("name", "music", "base", "battle", "event")
        music = f"BG_{entry['music'].int(0, 999):03}" if entry.get("music") else "-"
        sets = [_set_column(entry.get("base"), "BS"), _set_column(entry.get("battle"), "FG")]
        numbers = [part.int(0, 999) for part in entry["event"].list(2, 2)] if entry.get("event") else None
        event = "EV_{:03}_{:03}".format(*numbers) if numbers else "-"
        rows.append([number, entry.get("name", "-").str(), "-", "-", music, *sets, "-", "-", *"-" * _OBJECT_COLUMNS, event])
    return node.wrap(_lines(rows)).encode("cp932")
