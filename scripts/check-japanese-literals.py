#!/usr/bin/env python3
"""Fails when the code writes a Japanese text itself instead of reading it from
the texts file (content/texts/ja.txt, Define::TextID and Define::UiTextID).

Every string literal in the C++ files under src/ and app/ that holds a
Japanese character is a finding, unless the allow-list below names its file
and its exact text: tables of characters (line breaking, glyphs to warm), log
lines whose wording the design fixes, and the engine check's samples, which
are no text of the game. Comments are not read.

    scripts/check-japanese-literals.py [--root DIR]
"""
import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ("src", "app")
SUFFIXES = {".cpp", ".h"}

# (file, literal as written between its quotes): why the code may write it.
ALLOWED = {
    ("src/engine/render/Kinsoku.cpp",
     "。、，．」』）］｝〕〉》】〙〗〟’”！？‼⁇⁈⁉・ー～〜…‥：；ゝゞヽヾ々〻"): "characters no line may start with",
    ("src/engine/render/Kinsoku.cpp",
     "ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"): "small kana no line may start with",
    ("src/engine/render/Kinsoku.cpp", "「『（［｛〔〈《【〘〖〝‘“([{"): "characters no line may end with",
    ("src/game/ui/riddle/InputNazoWindowUI.cpp",
     "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZあいうえおかきくけこさしすせそたちつてとなにぬねの"): "the wheels' glyphs, warmed",
    ("src/game/ui/riddle/InputNazoWindowUI.cpp", "はひふへほまみむめもやゆよらりるれろわをん"): "the wheels' glyphs, warmed",
    ("src/game/sound/SoundManager.cpp", "足りまへん"): "the log line of a music request with no channel free",
    ("src/game/ads/AdsController.cpp", "[AdsManager] Load開始"): "the ads log line the design fixes",
    ("src/game/ads/AdsController.cpp", "[AdsManager] Show開始"): "the ads log line the design fixes",
    ("src/game/ads/AdsController.cpp", "[AdsManager] Load成功"): "the ads log line the design fixes",
    ("src/game/ads/AdsController.cpp", "[AdsManager] Load失敗"): "the ads log line the design fixes",
    ("src/game/ads/AdsController.cpp", "[AdsManager] 広告開始"): "the ads log line the design fixes",
    ("src/game/ads/AdsController.cpp", "[AdsManager] 広告失敗"): "the ads log line the design fixes",
    ("src/game/ads/AdsController.cpp", "[AdsManager] 広告終了"): "the ads log line the design fixes",
    ("src/game/ads/AdsController.cpp", "[AdsManager] リワード取得"): "the ads log line the design fixes",
    ("src/game/ads/AdsController.cpp", "[AdsManager] ロードが完了していないのにShowが呼ばれました"): "the ads log line the design fixes",
    ("app/EngineCheckScene.cpp", "エンジンチェック\\n<size=44>"): "the engine check's sample text",
    ("app/EngineCheckScene.cpp",
     "バグを直して世界を元通りにし、全ての村人を幸せにしてください。「文字」の折り返しも確かめます。</size>"):
        "the engine check's sample of line breaking",
    ("app/EngineCheckScene.cpp", "音を鳴らす"): "the engine check's sound button",
    ("app/EngineCheckScene.cpp", "鳴らした回数："): "the engine check's sound counter",
}

JAPANESE = re.compile("[\u3000-\u30ff\u31f0-\u31ff\u3400-\u4dbf\u4e00-\u9fff\uff00-\uffef]")

# Comments, character literals and string literals (raw ones too), in the
# order they start; the first alternative that matches at a place wins.
TOKEN = re.compile(
    r"""//[^\n]*"""
    r"""|/\*.*?\*/"""
    r"""|(?:u8|u|U|L)?R"(?P<delim>[^(\s]*)\((?P<raw>.*?)\)(?P=delim)\""""
    r"""|(?:u8|u|U|L)?'(?:\\.|[^'\\\n])*'"""
    r"""|(?:u8|u|U|L)?"(?P<text>(?:\\.|[^"\\\n])*)\"""",
    re.DOTALL,
)


def literals(source):
    """(line, text as written) of every string literal in `source`."""
    for match in TOKEN.finditer(source):
        text = match.group("text") if match.group("text") is not None else match.group("raw")
        if text is None:
            continue
        yield source.count("\n", 0, match.start()) + 1, text


def findings(root):
    """Every Japanese literal under the folders that the allow-list does not name."""
    found = []
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in SUFFIXES or not path.is_file():
                continue
            name = path.relative_to(root).as_posix()
            source = path.read_text(encoding="utf-8")
            for line, text in literals(source):
                if JAPANESE.search(text) and (name, text) not in ALLOWED:
                    found.append(f'{name}:{line}: "{text}"')
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=pathlib.Path, default=ROOT, help="the checkout to check")
    root = parser.parse_args().root
    found = findings(root)
    for finding in found:
        print(f"{finding}: a Japanese text in code; give it a row in content/texts/ja.txt and read it from "
              "the text table (Define::ToText)", file=sys.stderr)
    if found:
        print(f"check-japanese-literals: {len(found)} Japanese text(s) written in code", file=sys.stderr)
        return 1
    print("check-japanese-literals: every Japanese text the code shows comes from the texts file")
    return 0


if __name__ == "__main__":
    sys.exit(main())
