#!/usr/bin/python3
"""Fails when a source file under src/ includes a header of a library it may not use.

Usage: check_layers.py SRC_DIR LAYERS_FILE QT_INCLUDE_DIR
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
WIDGET_MODULES = ('QtWidgets', 'QtPrintSupport')


def read_layers(path):
    rules, windows, widgets_allowed = {}, [], set()
    for line in open(path, encoding='utf-8'):
        line = line.split('#', 1)[0].strip()
        if not line:
            continue
        name, _, rest = line.partition(':')
        words = rest.split()
        if name == 'windows':
            windows = words
        elif name == 'widgets-allowed':
            widgets_allowed = set(words)
        else:
            rules[name] = words

    def expand(words):
        out = set()
        for w in words:
            out.update(windows if w == '@windows' else [w])
        return out

    allowed = {}
    for name, words in rules.items():
        for lib in (windows if name == '@windows' else [name]):
            allowed[lib] = expand(words) - {lib}
    return allowed, expand(widgets_allowed)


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


def check(src, layers, qt_include):
    allowed, widgets_allowed = read_layers(layers)
    files = list(source_files(src))
    owner = {}
    for path in files:
        owner.setdefault(os.path.basename(path), set()).add(library_of(src, path))
    widget_names = widget_headers(qt_include)
    faults = []
    for path in files:
        lib = library_of(src, path)
        if lib == '.':
            continue  # the program's entry links everything
        if lib not in allowed:
            faults.append(f'{path}: library "{lib}" has no line in {layers}')
            continue
        text = open(path, encoding='utf-8', errors='replace').read()
        for m in INCLUDE.finditer(text):
            kind, name = m.group(1), m.group(2)
            line = text.count('\n', 0, m.start()) + 1
            if kind == '<':
                if name in widget_names and lib not in widgets_allowed:
                    faults.append(f'{path}:{line}: <{name}> is a widget header; "{lib}" is below the window layer')
                continue
            base = os.path.basename(name)
            libs = owner.get(base)
            if not libs or lib in libs:
                continue  # a local or generated header
            if '/' in name:
                faults.append(f'{path}:{line}: "{name}": include headers by their bare name')
            bad = sorted(l for l in libs if l not in allowed[lib])
            if bad and len(bad) == len(libs):
                faults.append(f'{path}:{line}: "{name}" belongs to "{bad[0]}", which "{lib}" may not use')
    return faults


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
