#!/usr/bin/python3
"""Fails when the libraries under src/ break their layering.

A fault is: an include of a header of a library the includer may not use (also
when only one of several libraries owning that header name is forbidden); a
project header included with angle brackets; a link line naming a project
library whose headers the library never includes; a cycle in the allowed graph.
The README's map of where a change goes ("### Where a change goes", beside
src/) must hold too: every path and class name it gives in backticks exists,
and every "...Parser" class of src/reports is a sheet (derives from ReportSheet).

Usage: check_layers.py SRC_DIR LAYERS_FILE QT_INCLUDE_DIR
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
LINK_CALL = re.compile(r'\b(quiek_library|target_link_libraries)\s*\(([^)]*)\)', re.S)
LINK_KEYWORDS = {'PUBLIC', 'PRIVATE', 'INTERFACE'}
WIDGET_MODULES = ('QtWidgets', 'QtPrintSupport')


def read(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        return f.read()


class Layers:
    """The rules of layers.txt: which library may include which."""

    def __init__(self, path):
        self.path = path
        self.faults = []
        aliases, rules, private, widgets = {}, {}, [], []
        for line in read(path).splitlines():
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            name, _, rest = line.partition(':')
            words = rest.split()
            if name.startswith('@'):
                aliases[name] = words
            elif name == 'private':
                private += words
            elif name == 'widgets-allowed':
                widgets = words
            else:
                rules[name] = words

        def expand(words, seen=()):
            out = set()
            for w in words:
                if not w.startswith('@'):
                    out.add(w)
                elif w in seen or w not in aliases:
                    self.faults.append(f'{path}: alias "{w}" is undefined or refers to itself')
                else:
                    out |= expand(aliases[w], seen + (w,))
            return out

        # A private part is a sub-folder only its parent library may include; it
        # may use what its parent may.
        self.parent = {part: part.rpartition('/')[0] for part in private}
        self.allowed = {lib: expand(words) - {lib} for lib, words in rules.items()}
        for part, parent in self.parent.items():
            if parent not in self.allowed:
                self.faults.append(f'{path}: private part "{part}" has no parent library')
                continue
            self.allowed[part] = (self.allowed[parent] | {parent}) - {part}
            self.allowed[parent].add(part)
        self.widgets_allowed = expand(widgets)
        self.check_names()
        self.check_cycles()

    def check_names(self):
        for lib, uses in sorted(self.allowed.items()):
            for used in sorted(uses):
                if used not in self.allowed:
                    self.faults.append(f'{self.path}: "{lib}" may use "{used}", which has no line')
                elif used in self.parent and self.parent[used] != self.parent.get(lib, lib):
                    self.faults.append(f'{self.path}: "{used}" is private to "{self.parent[used]}", not "{lib}"')

    def check_cycles(self):
        def node(lib):
            return self.parent.get(lib, lib)

        graph = {}
        for lib, uses in self.allowed.items():
            graph.setdefault(node(lib), set()).update(node(u) for u in uses if node(u) != node(lib))
        state, path = {}, []

        def visit(lib):
            state[lib] = 'open'
            path.append(lib)
            for used in sorted(graph.get(lib, ())):
                if state.get(used) == 'open':
                    cycle = path[path.index(used):] + [used]
                    self.faults.append(f'{self.path}: cycle in the allowed graph: {" -> ".join(cycle)}')
                elif used not in state:
                    visit(used)
            path.pop()
            state[lib] = 'done'

        for lib in sorted(graph):
            if lib not in state:
                visit(lib)


def library_of(src, path):
    """The library a file belongs to: its folder relative to src/."""
    return os.path.relpath(os.path.dirname(path), src).replace(os.sep, '/')


def source_files(src):
    for root, _, files in os.walk(src):
        for f in files:
            if f.endswith(('.h', '.cpp')):
                yield os.path.join(root, f)


def widget_headers(qt_include):
    names = set()
    for module in WIDGET_MODULES:
        folder = os.path.join(qt_include, module)
        if os.path.isdir(folder):
            names.update(os.listdir(folder))
            names.update(module + '/' + n for n in os.listdir(folder))
        names.add(module)
    return names


def check_includes(src, layers, files, owner, widget_names):
    """Faults of the includes, and the libraries each library includes from."""
    faults, used = [], {}
    for path in files:
        lib = library_of(src, path)
        if lib == '.':
            continue  # the program's entry links everything
        if lib not in layers.allowed:
            faults.append(f'{path}: library "{lib}" has no line in {layers.path}')
            continue
        text = read(path)
        for m in INCLUDE.finditer(text):
            kind, name = m.group(1), m.group(2)
            line = text.count('\n', 0, m.start()) + 1
            base = os.path.basename(name)
            libs = owner.get(base)
            if kind == '<':
                if libs:
                    faults.append(f'{path}:{line}: <{name}> is a project header; include it with quotes')
                elif name in widget_names and lib not in layers.widgets_allowed:
                    faults.append(f'{path}:{line}: <{name}> is a widget header; "{lib}" is below the window layer')
                continue
            if not libs or lib in libs:
                continue  # a local or generated header
            used.setdefault(lib, set()).update(libs)
            if '/' in name:
                faults.append(f'{path}:{line}: "{name}": include headers by their bare name')
            # Which of the owners the compiler finds depends on the include path:
            # every owner must be allowed.
            bad = sorted(l for l in libs if l not in layers.allowed[lib])
            if bad:
                faults.append(f'{path}:{line}: "{name}" belongs to "{bad[0]}", which "{lib}" may not use')
    return faults, used


def link_lines(src):
    """Per library folder: its CMake file, target name and the targets its own link lines name."""
    found = {}
    for root, _, files in os.walk(src):
        if 'CMakeLists.txt' not in files:
            continue
        path = os.path.join(root, 'CMakeLists.txt')
        text = '\n'.join(l.split('#', 1)[0] for l in read(path).splitlines())
        target, linked = None, []
        for m in LINK_CALL.finditer(text):
            args = m.group(2).split()
            if not args:
                continue
            if m.group(1) == 'quiek_library':
                target = args[0]
            if args[0] == target:
                linked += [a for a in args[1:] if a not in LINK_KEYWORDS]
        if target:
            found[library_of(src, path)] = (path, target, linked)
    return found


def check_links(src, layers, used):
    faults = []
    lines = link_lines(src)
    library_of_target = {target: lib for lib, (_, target, _) in lines.items()}
    for lib, (path, target, linked) in sorted(lines.items()):
        reached = set(used.get(lib, ()))
        for part, parent in layers.parent.items():
            if parent == lib:
                reached |= used.get(part, set())
        for name in linked:
            other = library_of_target.get(name)
            if other is None:
                continue  # Qt, system or generated
            if other not in layers.allowed.get(lib, ()):
                faults.append(f'{path}: "{target}" links "{name}", which "{lib}" may not use')
            elif other not in reached:
                faults.append(f'{path}: "{target}" links "{name}", whose headers "{lib}" never includes')
    return faults


# ---------------------------------------------------------------- the README's map

MAP_HEADING = '### Where a change goes'
FILE_SUFFIX = re.compile(r'\.(?:h|cpp|txt|ts|md|py|cmake)$')
CLASS_NAME = re.compile(r'^([A-Z]\w*)(?:::\w+)?$')


def map_section(readme):
    text = read(readme)
    start = text.find(MAP_HEADING)
    if start < 0:
        return None
    end = text.find('\n#', start + len(MAP_HEADING))
    return text[start:end if end >= 0 else len(text)]


def tree_paths(root):
    """Every file and folder under src/ and tests/, relative to the root."""
    found = set()
    for top in ('src', 'tests'):
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            rel = os.path.relpath(folder, root).replace(os.sep, '/')
            found.add(rel)
            found.update(f'{rel}/{name}' for name in files)
    return found


def path_exists(name, root, paths):
    """A path as the map gives it: from the root, from src/, or the end of a path in the tree."""
    name = name.rstrip('/')
    return (os.path.exists(os.path.join(root, name)) or os.path.exists(os.path.join(root, 'src', name))
            or any(p.endswith('/' + name) for p in paths))


def defined_names(files):
    """Classes, structs, namespaces, enums and macros defined in the files, and the stems of the files."""
    names = {os.path.splitext(os.path.basename(path))[0] for path in files}
    for path in files:
        text = read(path)
        names.update(re.findall(r'\b(?:class|struct|namespace|enum(?:\s+class)?)\s+(\w+)\s*(?:final\s*)?[:{]', text))
        names.update(re.findall(r'^\s*#\s*define\s+(\w+)', text, re.M))
    return names


def check_readme_map(src):
    """Faults of the map in the README beside src/ (its names defined in src/ or tests/); none without a README."""
    root = os.path.dirname(os.path.abspath(src))
    readme = os.path.join(root, 'README.md')
    section = map_section(readme) if os.path.exists(readme) else None
    if section is None:
        return [f'{readme}: no "{MAP_HEADING}"'] if os.path.exists(readme) else []
    files = list(source_files(src)) + list(source_files(os.path.join(root, 'tests')))
    paths, names = tree_paths(root), defined_names(files)
    faults = []
    for token in sorted(set(re.findall(r'`([^`\n]+)`', section))):
        if re.search(r'[<…\s(]', token):
            continue  # a pattern, a placeholder or code
        if '/' in token or FILE_SUFFIX.search(token):
            if not path_exists(token, root, paths):
                faults.append(f'{readme}: the map names `{token}`, which is no path in the tree')
            continue
        cls = CLASS_NAME.match(token)
        if cls and not re.match(r'Q[A-Z]', token) and cls.group(1) not in names:
            faults.append(f'{readme}: the map names `{token}`, but no class "{cls.group(1)}" is defined')
    return faults + check_sheets(src)


def check_sheets(src):
    """Each "...Parser" class of the reports library derives from ReportSheet, directly or through a sheet."""
    bases = {}
    for path in source_files(os.path.join(src, 'reports')):
        for name, base_list in re.findall(r'\bclass\s+(\w+)\s*(?:final\s*)?(?::([^{;]*))?\{', read(path)):
            bases[name] = re.findall(r'\w+', base_list)

    def is_sheet(name, seen=()):
        return name == 'ReportSheet' or any(b not in seen and is_sheet(b, seen + (name,)) for b in bases.get(name, ()))

    return [f'{src}/reports: class "{name}" is no sheet: a ...Parser of reports derives from ReportSheet'
            for name in sorted(bases) if name.endswith('Parser') and not is_sheet(name)]


def check(src, layers_path, qt_include):
    layers = Layers(layers_path)
    files = list(source_files(src))
    owner = {}
    for path in files:
        owner.setdefault(os.path.basename(path), set()).add(library_of(src, path))
    faults, used = check_includes(src, layers, files, owner, widget_headers(qt_include))
    return layers.faults + faults + check_links(src, layers, used) + check_readme_map(src)


def main(argv):
    if len(argv) != 4:
        print(__doc__)
        return 2
    faults = check(argv[1], argv[2], argv[3])
    for f in faults:
        print(f)
    print(f'layering: {len(faults)} fault(s)')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
