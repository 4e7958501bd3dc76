import unittest

from kxpack.node import ContentError
from kxpack.testing import build_bytes


class BattleMessages(unittest.TestCase):
    def test_scenes_are_counted_and_named_by_number(self):
        data = build_bytes(
            """
            kind: battle_scenes
            of: effects
            records:
              - {effect: 1, scenes: [{scene: M_OK, text: 3}, {scene: OK, special: 2, field: true, text: 32767}]}
              - {effect: 2, sub_effect: 4, scenes: []}
            """
        )
        self.assertEqual(
            data.decode("utf-8-sig").splitlines()[2:],
            [
                "ACT_EFF_MES_NUM 2;",
                "ACT_EFF_ID 1,-1,2;",
                "SCENE 6,0,0,3;",
                "SCENE 1,2,1,32767;",
                "ACT_EFF_END;",
                "ACT_EFF_ID 2,4,0;",
                "ACT_EFF_END;",
            ],
        )

    def test_texts_are_quoted_after_their_count(self):
        data = build_bytes('{kind: battle_texts, of: extra, texts: {21: "<Cap><ACTOR> runs!", 1: monsters}}')
        self.assertEqual(
            data.decode("utf-8-sig").splitlines()[2:],
            ["ACT_EXT_MES_TEXT_NUM 2;", 'ACT_EXT_MES_TEXT 1,"monsters";', 'ACT_EXT_MES_TEXT 21,"<Cap><ACTOR> runs!";'],
        )

    def test_what_the_game_would_misread_is_refused(self):
        for source, why in (
            ("{kind: battle_scenes, of: actions, records: [{action: 75, scenes: [{scene: P_OKAY, text: 1}]}]}",
             "one of ACT"),
            ("{kind: battle_scenes, of: actions, records: [{action: 75, scenes: [{scene: P_OK, text: 32768}]}]}",
             "32767"),
            ("{kind: battle_texts, of: actions, texts: {1: <IF_ACTOR_SOLO>one}}", "not closed"),
            ("{kind: battle_texts, of: actions, texts: {1: one<ENDIF_TARGET_SOLO>}}", "outside any section"),
            ("{kind: battle_texts, of: actions, texts: {1: <IF_ACTOR_SOLO>a<ELSE_NOT_SING>b<ENDIF_ACTOR_SOLO>}}",
             "does not belong"),
            ("{kind: battle_texts, of: actions, texts: {1: <IF_R_VOWEL_ACTOR>a<ENDIF_R_VOWEL_TARGET>}}",
             "does not belong"),
            ("{kind: battle_texts, of: actions, texts: {1: <ACTOR runs}}", "no partner"),
            ("{kind: battle_texts, of: extra, texts: {702: only one %s}}", "needs 2"),
            ("{kind: battle_texts, of: extra, texts: {51001: '%s %s'}}", "needs 3"),
            ("{kind: battle_texts, of: extra, texts: {500: '<Cap><DEF_ART_TARGET> is fine.'}}", "<DEF_ART_TARGET>"),
            ("{kind: battle_texts, of: extra, texts: {805: '<actor> sleeps on.'}}", "<actor> would stand"),
            ("{kind: battle_texts, of: extra, texts: {702: '%s hits %s <VALUE>'}}", "<VALUE>"),
            ("{kind: battle_texts, of: actions, texts: {270: '<Cap><TARGET> gathers strength: psych-up <VALUE>.'}}",
             "speaker's name"),
        ):
            with self.subTest(source), self.assertRaisesRegex(ContentError, why):
                build_bytes(source)

    def test_lines_shown_as_they_stand_may_use_the_window_tags(self):
        build_bytes("{kind: battle_texts, of: extra, texts: {145: '<Cap>a mighty blow!', 802: No more.}}")
        # The second line of an end state is not filled, so it needs no places; the first of the special form is.
        build_bytes("{kind: battle_texts, of: extra, texts: {802: Still stuck., 752: '%s and %s'}}")
        with self.assertRaisesRegex(ContentError, "needs 2"):
            build_bytes("{kind: battle_texts, of: extra, texts: {752: nobody}}")

    def test_sections_may_nest_and_take_the_korean_particle_forms(self):
        build_bytes(
            "{kind: battle_texts, of: actions, texts: {1: '<IF_ACTOR_SOLO><IF_TARGET_M>a<IF_TARGET_F>b<IF_TARGET_N>c"
            "<ENDIF_TARGET_MFN><ELSE_ACTOR_NOT_SOLO>d<ENDIF_ACTOR_SOLO>"
            "<IF_R_VOWEL_IN_ACTOR>x<ELSE_NOT_R_VOWEL_IN_ACTOR>y<ENDIF_R_VOWEL_IN_ACTOR>'}}"
        )


class SampleNarration(unittest.TestCase):
    def test_no_line_names_the_ground_since_every_battleground_reads_them(self):
        import re

        import yaml
        from kxpack.inputs import PROJECT

        source = PROJECT / "content" / "sample" / "bin_ext" / "battle_texts_1.yaml"
        grounds = re.compile(r"\b(grass|Downs|road|meadow|hollow|stones?)\b", re.IGNORECASE)
        for table in yaml.safe_load(source.read_text(encoding="utf-8"))["$do"]:
            for number, text in table["texts"].items():
                with self.subTest(table=table["of"], number=number):
                    self.assertIsNone(grounds.search(str(text)), text)

    def test_the_shared_experience_is_told_as_going_to_the_members_standing(self):
        import yaml
        from kxpack.inputs import PROJECT

        # Text 130 follows a win with two or more members standing, and the fallen gain nothing, so it may not read as
        # if every member did.
        source = PROJECT / "content" / "sample" / "bin_ext" / "battle_texts_1.yaml"
        shared = [t["texts"][130] for t in yaml.safe_load(source.read_text(encoding="utf-8"))["$do"] if 130 in t["texts"]]
        self.assertEqual(len(shared), 1)
        self.assertIn("standing gain <VALUE> experience", shared[0])
