"""Materials: in a model, and as a bundle's members of their own."""

from ..writers.shaders import property_value

_DEFAULT_SHADER = "FlagComb_Opaque"
_ALPHA_MODES = {_DEFAULT_SHADER: "OPAQUE", "FlagComb_Cutout": "MASK"}
_WRAPS = {"repeat": 10497, "clamp": 33071, "mirror": 33648}
_FILTERS = {"nearest": (9728, 9728), "linear": (9729, 9729), "mipmapped": (9729, 9985)}


def read_material(node):
    """Plain data, but for `textures`: the nodes that name them, by property."""
    node.only("shader", "color", "texture", "textures", "properties", "two_sided", "queue")
    vectors = {name: property_value(value) for name, value in node.get("properties").items()}
    return {
        "shader": node.get("shader", _DEFAULT_SHADER).str(),
        "twoSided": node.get("two_sided", False).bool(),
        "queue": node.get("queue", -1).int(-1, 100000),
        "textures": ({"_MainTex": node["texture"]} if node.get("texture") else {}) | node.get("textures").map(),
        "vectors": ({"_Color": node["color"].color()} if node.get("color") else {}) | vectors,
    }


class Materials:
    """Writes each of a model's materials, and each texture, when it is first used."""

    def __init__(self, model, document, ctx):
        self._document, self._ctx = document, ctx
        self._materials = {"default": model.wrap({})} | model.get("materials").map()
        self._textures = model.get("textures").map()
        self._written = {}

    def index(self, name):
        return self._once(self._material, name, self._materials)

    def _once(self, write, name, sources):
        if name.value not in sources:
            name.fail(f"the model has no {write.__name__[1:]} {name.plain()!r}")
        if (write, name.value) not in self._written:
            self._written[write, name.value] = write(name.str(), sources[name.value])
        return self._written[write, name.value]

    def _texture(self, name, source):
        view = self._document.view(self._ctx.build(source.without("wrap", "filter"), name, kind="texture"))
        image = self._document.add("images", {"name": name, "mimeType": "image/png", "bufferView": view})
        wrap = source.get("wrap", "repeat").choice(_WRAPS)
        magnified, minified = source.get("filter", "mipmapped").choice(_FILTERS)
        sampling = {"wrapS": wrap, "wrapT": wrap, "magFilter": magnified, "minFilter": minified}
        sampler = self._document.add("samplers", sampling)
        return self._document.add("textures", {"name": name, "source": image, "sampler": sampler})

    def _material(self, name, source):
        extras = read_material(source)
        extras["textures"] = {key: self._once(self._texture, texture, self._textures)
                              for key, texture in extras["textures"].items()}
        base = {"metallicFactor": 0}
        if "_Color" in extras["vectors"]:
            base["baseColorFactor"] = [min(max(channel, 0), 1) for channel in extras["vectors"]["_Color"]]
        if "_MainTex" in extras["textures"]:
            base["baseColorTexture"] = {"index": extras["textures"].pop("_MainTex")}
        return self._document.add("materials", {
            "name": name,
            "pbrMetallicRoughness": base,
            "alphaMode": _ALPHA_MODES.get(extras["shader"], "BLEND"),
            "doubleSided": extras.pop("twoSided"),
            "extras": extras,
        })
