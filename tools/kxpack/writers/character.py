"""Character packs, with their bundles, faces and setting lists. See docs/formats/character-pack.md."""

from pathlib import PurePosixPath

from .. import writer
from .bundle import bundle_bytes, named
from .config import config_bytes
from .pack import pack_bytes
from .setting_list import setting_list_bytes

_KEY_STEP = 0.5  # key frames for each game frame: the step at which a clip plays at its own speed
_KEYS_A_SECOND = 15
_KEY_GAP = 10  # before each motion, so that no range touches another and no sound lies at frame 0
_OBJECT_KINDS = {"center": 0, "foot": 1, "body": 2, "damage": 3, "move": 4, "neck": 5, "waist": 6}
_SOUND_KINDS = {"left": 0, "right": 1, "own": 2, "extra": 3, "step": 4}
_SHEET = "face_sheet"


def _rest_rotations(node):
    for name, child in named(node.get("children")):
        yield name, child.get("rotation", [0, 0, 0])
        yield from _rest_rotations(child)


def _clip(motion, rest):
    """A model's clip for a list of poses. What one pose moves is at rest in those that leave it out."""
    motion.only("frames", "loop", "ease", "poses", "sounds")
    frames = motion["frames"].int(1)
    poses = {}
    for pose in motion["poses"].list(1):
        channels = poses[pose["at"].float(0, frames) / _KEYS_A_SECOND] = {}
        for name, value in pose.without("at").items():
            if name not in rest:
                value.fail(f"the model has no node '{name}'")
            parts = value.only("rotation", "offset").map() if value.is_map else {"rotation": value}
            channels.update({(name, part): numbers for part, numbers in parts.items()})
    tracks = {}
    for name, part in dict.fromkeys(channel for channels in poses.values() for channel in channels):
        resting = rest[name] if part == "rotation" else [0, 0, 0]
        keys = {time: channels.get((name, part), resting) for time, channels in poses.items()}
        tracks.setdefault(name, {})[part] = keys
    return {"length": frames / _KEYS_A_SECOND, "wrap": "loop" if motion.get("loop", False).bool() else "hold",
            "ease": motion.get("ease", "smooth"), "tracks": tracks}


def _object_lines(objects):
    for name, value in objects.items():
        kind = value.wrap(name).choice(_OBJECT_KINDS)
        yield {"OBJECT_NAME2": [kind, value if value.is_list else [value, 0]]}


def _sound_line(motion_name, sound):
    sound.only("sound", "number", "at")
    kind = sound["sound"].choice(_SOUND_KINDS)
    return {"SE": [motion_name, kind, sound.get("number", 0).int(0, 32767), sound["at"].float(0, 1)]}


def _motion_lines(name, data_id, motions):
    keys, sounds, start = [], [], _KEY_GAP
    for motion_name, motion in motions:
        end = start + motion["frames"].int()
        keys.append({"KEY": [motion_name, start, end, _KEY_STEP]})
        sounds += [_sound_line(motion_name, sound) for sound in motion.get("sounds")]
        start = end + _KEY_GAP
    lines = [{"MOTION": [data_id, name]}, "KEY_START", *keys, "KEY_END"]
    return lines + ([{"SE_START": len(sounds)}, *sounds, "SE_END"] if sounds else [])


def _face_lines(faces):
    for name, animation in faces["animations"].items():
        animation.only("start", "to", "frames")
        yield {"TEX_ANIME": [str(name), animation.get("start", False).bool()]}
        for frame in animation["frames"].list(1):
            wait = frame.only("from", "wait").get("wait")
            yield {"TEX_ANIME_DATA": 0,
                   "SRC_TEX": [_SHEET, frame.get("from", [0, 0, 0, 0]).vector(4)],
                   "DEST_TEX": [faces["texture"].str(), animation["to"].vector(2)],
                   "WAIT": [wait.int(0), 0] if wait else [0, 1]}
            yield "TEX_ANIME_DATA_END"
        yield "TEX_ANIME_END"


def _info_lines(node, name, motions):
    data_id = node.get("data_id", 0).int(0)
    lines = []
    if not node["model"].get("clips_only", False).bool():
        lines.append({"MODEL": [name, data_id] if node.get("skin", False).bool() else name})
        if node.get("shadow", False).bool():
            lines.append({"SHADOW_MODEL": name})
    if node.get("faces"):
        lines += [{"IMG": [data_id, name]}, "IMG_END"]
    if size := node.get("size"):
        lines.append({"BODY_SIZE": [size.vector(2), size[1]]})
    lines += _object_lines(node.get("objects"))
    if motions:
        lines += _motion_lines(name, data_id, motions)
    return lines + node.get("lines").list()


def _character(node, ctx, path):
    """The pack for the character at `path`, whose bundle and face text are emitted beside it."""
    node.only("model", "data_id", "skin", "shadow", "size", "objects", "motions", "faces", "lines", "members")
    motions, model = named(node.get("motions")), node["model"]
    rest = dict(_rest_rotations(model))
    clips = model.get("clips").map() | {name: _clip(motion, rest) for name, motion in motions}
    assets = [ctx.build_asset(model.wrap(model.map() | {"kind": "model", "clips": clips}), path.stem)]
    if faces := node.get("faces"):
        sheet = faces.only("texture", "sheet", "animations")["sheet"]
        assets.append(ctx.build_asset(sheet.wrap(sheet.map() | {"kind": "texture"}), _SHEET))
        ctx.emit(str(path.with_suffix(".img.texcfg")), config_bytes(faces.wrap(list(_face_lines(faces)))))
    ctx.emit(str(path.with_suffix(".stage3d")), bundle_bytes(assets, path.stem))

    info = config_bytes(node.wrap(_info_lines(node, path.stem, motions)))
    members = [(name, ctx.build(source, name)) for name, source in named(node.get("members"))]
    return pack_bytes([("info.cfg", info), *members])


def _emit_setting_list(ctx, characters):
    ctx.emit(f"{ctx.path}.setting", setting_list_bytes(path.with_suffix(".stage3d") for path in characters))


@writer("character")
def write_character(node, ctx):
    path = PurePosixPath(ctx.path)
    _emit_setting_list(ctx, [path])
    return _character(node, ctx, path)


@writer("character_pack")
def write_character_pack(node, ctx):
    members = {PurePosixPath(ctx.path).with_name(name): source
               for name, source in named(node.only("members", "files")["members"])}
    _emit_setting_list(ctx, members)
    files = [(name, ctx.build(source, name)) for name, source in named(node.get("files"))]
    return pack_bytes([*((path.name, _character(source, ctx, path)) for path, source in members.items()), *files])


@writer("character_attributes")
def write_character_attributes(node, ctx):
    rows = {}
    for row in node.only("rows")["rows"]:
        pack, shadows = row.only("pack", "top", "sound", "shadows")["pack"].str(), row.get("shadows").map()
        if pack in rows:  # the game would stop reading there
            row.fail(f"a second row for '{pack}'")
        sizes = "/".join(f"{size.float(0):g}" for size in shadows.values())
        rows[pack] = f"{pack}:{row.get('top', '').str()},{row.get('sound', '').str()}:{'/'.join(shadows)},{sizes}\n"
    return "".join(rows.values()).encode()
