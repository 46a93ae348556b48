#!/usr/bin/env python3
"""Fails when a library of the game or the engine includes what it does not link,
or links a library that is not below it in the layer table (docs/layers.txt).

Every library under src/, app/ and content/tools/ must name in its
target_link_libraries each library whose headers its files include, so that it
builds and links on its own, not by luck of what its users link. A header that
other folders include passes its includes on: what it needs must be linked
PUBLIC. Headers only the library itself includes may rely on PRIVATE links.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
LAYERS = ROOT / "docs" / "layers.txt"
LIBRARY_FOLDERS = ("src", "app", "content/tools")

# Third-party and generated headers by the start of their include path, and
# the target that provides them.
THIRD_PARTY = {
    "SDL.h": "SDL2::SDL2",
    "SDL_image.h": "SDL2_image::SDL2_image",
    "SDL_mixer.h": "SDL2_mixer::SDL2_mixer",
    "SDL_ttf.h": "SDL2_ttf::SDL2_ttf",
    "box2d/": "box2d::box2d",
    "curl/": "CURL::libcurl",
    "nlohmann/": "nlohmann_json::nlohmann_json",
    "sqlite3.h": "SQLite::SQLite3",
    "spdlog/": "spdlog::spdlog",
    "fmt/": "fmt::fmt",
    "CLI/": "CLI11::CLI11",
    "GameVersion.h": "tinkerlight_version",
    "SpritePalette.h": "tinkerlight_palette",
    "thread": "Threads::Threads",
}

INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)
ADD_LIBRARY = re.compile(r"add_library\(\s*([\w-]+)([^)]*)\)")
LINK = re.compile(r"target_link_libraries\(\s*([\w-]+)([^)]*)\)")
# A library that opens another at run time takes only its headers:
#   target_include_directories(x PRIVATE $<TARGET_PROPERTY:T,INTERFACE_INCLUDE_DIRECTORIES>)
HEADERS_ONLY = re.compile(r"target_include_directories\(\s*([\w-]+)\s+PRIVATE\s+\$<TARGET_PROPERTY:([\w:-]+),INTERFACE_INCLUDE_DIRECTORIES>\)")


class Library:
    def __init__(self, name, folder, sources):
        self.name = name
        self.folder = folder
        self.sources = sources
        self.public = set()
        self.private = set()

    def files(self, owners):
        headers = [h for h in sorted(self.folder.rglob("*.h")) if owners.get(h) == self.name]
        return [self.folder / source for source in self.sources] + headers


def read_libraries():
    libraries = {}
    for top in LIBRARY_FOLDERS:
        for cmake in sorted((ROOT / top).rglob("CMakeLists.txt")):
            text = re.sub(r"#.*", "", cmake.read_text())
            for match in ADD_LIBRARY.finditer(text):
                words = match.group(2).split()
                sources = [w for w in words if w.endswith(".cpp")]
                libraries[match.group(1)] = Library(match.group(1), cmake.parent, sources)
            for match in LINK.finditer(text):
                library = libraries.get(match.group(1))
                if library is None:
                    continue
                scope = library.public
                for word in match.group(2).split():
                    if word in ("PUBLIC", "INTERFACE"):
                        scope = library.public
                    elif word == "PRIVATE":
                        scope = library.private
                    elif not word.startswith("$"):
                        scope.add(word)
            for match in HEADERS_ONLY.finditer(text):
                if match.group(1) in libraries:
                    libraries[match.group(1)].private.add(match.group(2))
    return libraries


def header_owners(libraries):
    """Each header's library: the one building the .cpp of the same name, else
    the first library defined in the nearest folder above it that defines one
    (src/game/ui/console/ belongs to game_ui; src/game/system/flow/ defines
    game_flow of its own)."""
    first = {}
    for library in libraries.values():
        first.setdefault(library.folder, library.name)
    owners = {}
    for folder in first:
        for header in folder.rglob("*.h"):
            owner = next(p for p in header.parents if p in first)
            owners[header] = first[owner]
    for library in libraries.values():
        for source in library.sources:
            header = (library.folder / source).with_suffix(".h")
            if header.exists():
                owners[header] = library.name
    return owners


def source_owners(libraries, owners):
    """Each file of a library (sources and headers) and the library it is in."""
    files = dict(owners)
    for library in libraries.values():
        for source in library.sources:
            files[library.folder / source] = library.name
    return files


def provider(include, owners):
    """The target whose header `include` is, or None for the standard library."""
    if "/" in include and include.split("/")[0] in ("engine", "game"):
        return owners.get(ROOT / "src" / include)
    for start, target in THIRD_PARTY.items():
        if include == start or (start.endswith("/") and include.startswith(start)):
            return target
    return None


def included_from_outside(header, library, all_includes, files):
    if header.is_relative_to(ROOT / "src"):
        spellings = {header.relative_to(ROOT / "src").as_posix()}
    else:
        spellings = {header.name, f"{header.parent.name}/{header.name}"}
    return any(
        spellings & includes and files.get(path) != library.name for path, includes in all_includes.items()
    )


def read_layers():
    """Each library's row in the layer table, counted from the bottom; the
    helper targets every library may link, apart."""
    rows = []
    anyone = set()
    for line in LAYERS.read_text().splitlines():
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        name, _, names = line.partition(":")
        if name.strip() == "any":
            anyone.update(names.split())
        else:
            rows.append(names.split())
    level = {library: len(rows) - row for row, names in enumerate(rows) for library in names}
    return level, anyone


def documented_layers():
    """The rows of the layer table in docs/architecture.md, as (row, libraries)."""
    architecture = ROOT / "docs" / "architecture.md"
    if not architecture.exists():
        return None
    section = architecture.read_text().split("## Layers", 1)[-1].split("\n## ", 1)[0]
    rows = []
    for line in section.splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) == 2 and cells[0] not in ("row", "---"):
            rows.append((cells[0], cells[1].replace("`", "").replace(",", " ").split()))
    return rows


def table_problems():
    """The architecture notes show the layer table; they must show it as it is."""
    documented = documented_layers()
    if documented is None:
        return []
    rows = []
    for line in LAYERS.read_text().splitlines():
        line = line.split("#", 1)[0].strip()
        name, _, names = line.partition(":")
        if line and name.strip() not in ("any", "tools", "tool-files"):
            rows.append((name.strip(), names.split()))
    if documented != rows:
        return [f"the layer table of docs/architecture.md differs from {LAYERS.relative_to(ROOT)}"]
    return []


def layer_problems(libraries):
    level, anyone = read_layers()
    problems = [f"{name} has no row in {LAYERS.relative_to(ROOT)}" for name in libraries if name not in level]
    for library in libraries.values():
        if library.name not in level:
            continue
        for target in sorted(library.public | library.private):
            if target in anyone or "::" in target:
                continue
            if target not in level:
                problems.append(f"{library.name} links {target}, which has no row in {LAYERS.relative_to(ROOT)}")
            elif level[target] >= level[library.name]:
                problems.append(f"{library.name} links {target}, which is not on a lower layer")
    return problems


def main(argv):
    # A tree other than this one (the checker's own tests) may be named.
    global ROOT, LAYERS
    if len(argv) > 1:
        ROOT = pathlib.Path(argv[1]).resolve()
        LAYERS = ROOT / "docs" / "layers.txt"
    libraries = read_libraries()
    owners = header_owners(libraries)
    files = source_owners(libraries, owners)
    all_includes = {
        path: set(INCLUDE.findall(path.read_text(errors="replace")))
        for top in ("src", "app", "tests", "bench", "content/tools")
        for path in (ROOT / top).rglob("*")
        if path.suffix in (".cpp", ".h")
    }
    problems = []
    for library in libraries.values():
        linked = library.public | library.private
        for path in library.files(owners):
            for include in sorted(all_includes.get(path, ())):
                target = provider(include, owners)
                if target is None or target == library.name:
                    continue
                where = path.relative_to(ROOT)
                if target not in linked:
                    problems.append(f"{where} includes {include}, but {library.name} does not link {target}")
                elif (
                    path.suffix == ".h"
                    and target not in library.public
                    and included_from_outside(path, library, all_includes, files)
                ):
                    problems.append(
                        f"{where} is included by other folders and includes {include}, "
                        f"but {library.name} links {target} PRIVATE"
                    )
    upward = layer_problems(libraries) + table_problems()
    for problem in problems + upward:
        print(f"links: {problem}", file=sys.stderr)
    if problems:
        print(f"links: {len(problems)} include(s) without a matching link", file=sys.stderr)
    if upward:
        print(f"links: {len(upward)} link(s) against the layers", file=sys.stderr)
    if problems or upward:
        return 1
    print(f"links: the {len(libraries)} libraries link what they include, each only below its layer")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
