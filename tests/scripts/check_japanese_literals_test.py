"""The check that keeps the game's Japanese texts in the texts file: it finds a
text planted in code and lets comments, allowed tables and the real code pass."""
import importlib.util
import pathlib
import sys
import tempfile
import unittest

SCRIPTS = pathlib.Path(__file__).resolve().parents[2] / "scripts"
SPEC = importlib.util.spec_from_file_location("check_japanese_literals", SCRIPTS / "check-japanese-literals.py")
check = importlib.util.module_from_spec(SPEC)
SPEC.loader.exec_module(check)


class PlantedCodeTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.dir.name)

    def tearDown(self):
        self.dir.cleanup()

    def plant(self, name, source):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(source, encoding="utf-8")

    def test_a_literal_in_code_is_found_with_its_file_and_line(self):
        cases = [
            ("src/game/ui/pause/Page.cpp", 'int a;\nauto label = "もどる";\n', 'src/game/ui/pause/Page.cpp:2: "もどる"'),
            ("app/Main.h", 'constexpr const char* kYes = u8"はい";\n', 'app/Main.h:1: "はい"'),
            ("src/a.cpp", 'auto s = R"(セーブ\nできません)";\n', 'src/a.cpp:1: "セーブ\nできません"'),
            ("src/b.cpp", 'auto s = "A ボタン \\"で\\" すすむ";\n', 'src/b.cpp:1: "A ボタン \\"で\\" すすむ"'),
            ("src/c.cpp", 'auto s = "全角　空白";\n', 'src/c.cpp:1: "全角　空白"'),
        ]
        for name, source, finding in cases:
            with self.subTest(name=name):
                self.plant(name, source)
                self.assertEqual(check.findings(self.root), [finding])
                (self.root / name).unlink()

    def test_comments_plain_texts_and_other_folders_pass(self):
        self.plant("src/a.cpp", '// もどる\n/* はい\n いいえ "けってい" */\nauto s = "BGM"; char c = \'"\';\n')
        self.plant("tests/a.cpp", 'auto s = "はい";\n')
        self.plant("src/notes.txt", '"はい"\n')
        self.assertEqual(check.findings(self.root), [])

    def test_an_allowed_table_passes_but_a_new_text_beside_it_is_found(self):
        name, text = next(iter(check.ALLOWED))
        self.plant(name, f'constexpr auto kTable = "{text}";\n')
        self.assertEqual(check.findings(self.root), [])
        self.plant(name, f'constexpr auto kTable = "{text}";\nauto more = "つぎへ";\n')
        self.assertEqual(check.findings(self.root), [f'{name}:2: "つぎへ"'])


class GameCodeTest(unittest.TestCase):
    def test_the_game_writes_no_japanese_text_in_code(self):
        self.assertEqual(check.findings(check.ROOT), [])

    def test_every_allowed_literal_is_still_in_its_file(self):
        for name, text in check.ALLOWED:
            with self.subTest(name=name, text=text):
                source = (check.ROOT / name).read_text(encoding="utf-8")
                self.assertIn(text, [literal for _, literal in check.literals(source)])


if __name__ == "__main__":
    sys.exit(unittest.main())
