import io
import json
import unittest
import zipfile

from kxpack.testing import build_bytes


class BundleTest(unittest.TestCase):
    def test_a_lone_object_becomes_a_bundle_and_short_forms_are_spelled_out(self):
        source = """
            $templates:
              door: {body: {children: {hinge: {scale: 2, components: {Gate: {speed: 1, open: true}, Creak: ~}}}}}
            kind: object
            $door:
            children: {hinge: {components: {Gate: {speed: 3}}}}
        """
        archive = zipfile.ZipFile(io.BytesIO(build_bytes(source, "props/Door.stage3d")))
        self.assertEqual(
            json.loads(archive.read("manifest.json")),
            {"main": "Door", "objects": [{"name": "Door", "type": "object", "file": "Door.json"}]},
        )
        components = [{"class": "Gate", "speed": 3, "open": True}, {"class": "Creak"}]
        self.assertEqual(
            json.loads(archive.read("Door.json")),
            {"name": "Door", "children": [{"name": "hinge", "scale": [2, 2, 2], "components": components}]},
        )
