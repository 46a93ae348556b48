#!/usr/bin/env python3
"""The link check on small made-up trees: each case plants one fault in a tree
that passes and expects the check to name it."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-links.py"

LAYERS = """\
top:    game_top
middle: game_left game_right
bottom: engine_base
any:    warnings
"""

ARCHITECTURE = """\
## Layers

| row | libraries |
|---|---|
| top | `game_top` |
| middle | `game_left`, `game_right` |
| bottom | `engine_base` |

## Next
"""

LIBRARIES = {
    "src/engine/base": ("engine_base", "", ""),
    "src/game/left": ("game_left", "engine_base", '#include "engine/base/Base.h"\n'),
    "src/game/right": ("game_right", "engine_base", ""),
    "src/game/top": ("game_top", "game_left engine_base", '#include "game/left/Left.h"\n'),
}


def write_tree(root, layers=LAYERS, libraries=LIBRARIES):
    (root / "docs").mkdir()
    (root / "docs" / "layers.txt").write_text(layers)
    (root / "docs" / "architecture.md").write_text(ARCHITECTURE)
    for folder, (name, links, includes) in libraries.items():
        path = root / folder
        path.mkdir(parents=True)
        stem = name.split("_")[1].capitalize()
        (path / f"{stem}.h").write_text("#pragma once\n")
        (path / f"{stem}.cpp").write_text(f'#include "{folder[4:]}/{stem}.h"\n{includes}')
        link = f"target_link_libraries({name} PRIVATE {links} warnings)\n"
        (path / "CMakeLists.txt").write_text(f"add_library({name} {stem}.cpp)\n{link}")


def run_check(root):
    return subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)


class CheckLinksTest(unittest.TestCase):
    def check(self, change=None):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            write_tree(root)
            if change:
                change(root)
            return run_check(root)

    def test_a_tree_that_links_only_downwards_passes(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_faults_are_named(self):
        def append(path, text):
            return lambda root: (root / path).write_text((root / path).read_text() + text)

        cases = {
            "an upward link": (
                append("src/game/left/CMakeLists.txt", "target_link_libraries(game_left PRIVATE game_top)\n"),
                "game_left links game_top, which is not on a lower layer",
            ),
            "a link along one row": (
                append("src/game/left/CMakeLists.txt", "target_link_libraries(game_left PRIVATE game_right)\n"),
                "game_left links game_right, which is not on a lower layer",
            ),
            "a library without a row": (
                lambda root: (root / "docs/layers.txt").write_text(LAYERS.replace(" game_right", "")),
                "game_right has no row",
            ),
            "notes that show another table": (
                lambda root: (root / "docs/architecture.md").write_text(ARCHITECTURE.replace(", `game_right`", "")),
                "the layer table of docs/architecture.md differs",
            ),
            "an include without its link": (
                append("src/game/right/Right.cpp", '#include "game/left/Left.h"\n'),
                "game_right does not link game_left",
            ),
            "an include from a subfolder without its link": (
                lambda root: (
                    (root / "src/game/right/family").mkdir(),
                    (root / "src/game/right/family/Part.h").write_text('#include "game/left/Left.h"\n'),
                ),
                "src/game/right/family/Part.h includes game/left/Left.h, but game_right does not link game_left",
            ),
        }
        for what, (change, message) in cases.items():
            with self.subTest(what):
                result = self.check(change)
                self.assertEqual(result.returncode, 1, what)
                self.assertIn(message, result.stderr)


if __name__ == "__main__":
    unittest.main()
