#!/usr/bin/python3
"""Fails when the sources under src/ break a house rule of house_rules.txt.

Each rule names what it looks for, where that is allowed and why. A finding
listed in the exceptions file passes; an exception that no longer matches
anything is a fault too, so the list only shrinks. A counting rule reads its
own list beside the rules file, of the most calls each file may make; an entry
above a file's count is a fault too. Each fault is one line naming the file
(and line where there is one).

Usage: check_house_rules.py SRC_DIR RULES_FILE EXCEPTIONS_FILE [BUILD_DIR]
With BUILD_DIR, the static libraries built there are read with nm as well.
"""
import fnmatch
import os
import re
import subprocess
import sys

from check_layers import read

SOURCE_SUFFIXES = ('.h', '.cpp')


# ---------------------------------------------------------------- the rules

class Rule:
    def __init__(self, name, folder=''):
        self.name = name
        self.folder = folder  # where the rules file is: the lists a rule names are beside it
        self.kind = None
        self.reason = ''
        self.matches = []    # regular expressions of a pattern rule
        self.allowed = []    # globs of paths relative to src/
        self.options = {}    # anything else, by key


def read_rules(path):
    """The rules: blocks of "[name]" then "key value" lines; "match" and "allowed" may repeat."""
    rules, rule = [], None
    for number, raw in enumerate(read(path).splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith('#'):
            continue
        if line.startswith('[') and line.endswith(']'):
            rule = Rule(line[1:-1].strip(), os.path.dirname(path))
            rules.append(rule)
            continue
        key, _, value = line.partition(' ')
        value = value.strip()
        if rule is None:
            raise ValueError(f'{path}:{number}: "{key}" before the first [rule]')
        if key == 'match':
            rule.matches.append(re.compile(value, re.M))
        elif key == 'allowed':
            rule.allowed.append(value)
        elif key == 'kind':
            rule.kind = value
        elif key == 'reason':
            rule.reason = value
        else:
            rule.options[key] = value
    for rule in rules:
        if rule.kind not in CHECKS:
            raise ValueError(f'{path}: rule [{rule.name}] has an unknown kind "{rule.kind}"')
    return rules


def read_exceptions(path):
    """(rule, key) -> line number; a key is a path relative to src/ or a name, as the rule says."""
    found = {}
    for number, raw in enumerate(read(path).splitlines(), 1):
        line = raw.split('#', 1)[0].strip()
        if line:
            rule, _, key = line.partition(' ')
            found[(rule, key.strip())] = number
    return found


# ---------------------------------------------------------------- the sources

class Source:
    """One file: its text without comments ("code") and also without the contents of literals ("bare")."""

    def __init__(self, src, path):
        self.path = path
        self.rel = os.path.relpath(path, src).replace(os.sep, '/')
        self.library = os.path.dirname(self.rel)
        self.text = read(path)
        self.code, self.bare = strip(self.text)

    def line_of(self, offset):
        return self.text.count('\n', 0, offset) + 1


def strip(text):
    """Comments become blanks; in the second text literal contents do too. Offsets stay."""
    code, bare = list(text), list(text)
    i, n = 0, len(text)

    def blank(chars, start, end):
        for k in range(start, end):
            if chars[k] != '\n':
                chars[k] = ' '

    while i < n:
        c = text[i]
        if text.startswith('//', i):
            end = text.find('\n', i)
            end = n if end < 0 else end
            blank(code, i, end)
            blank(bare, i, end)
            i = end
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            end = n if end < 0 else end + 2
            blank(code, i, end)
            blank(bare, i, end)
            i = end
        elif c == 'R' and text.startswith('"', i + 1) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                i += 1
                continue
            end = text.find(')' + m.group(1) + '"', i)
            end = n if end < 0 else end + len(m.group(1)) + 2
            blank(bare, i + 2, end - 1)
            i = end
        elif c in '"\'':
            k = i + 1
            while k < n and text[k] != c and text[k] != '\n':
                k += 2 if text[k] == '\\' else 1
            blank(bare, i + 1, k)
            i = k + 1
        else:
            i += 1
    return ''.join(code), ''.join(bare)


def sources(src):
    for root, dirs, files in os.walk(src):
        dirs.sort()
        for f in sorted(files):
            if f.endswith(SOURCE_SUFFIXES):
                yield Source(src, os.path.join(root, f))


def allowed(rule, rel):
    return any(fnmatch.fnmatch(rel, glob) for glob in rule.allowed)


def library_key(library):
    """A private part (datastore/internal) is built into its parent's library."""
    return 'datastore' if library.startswith('datastore') else library


# ---------------------------------------------------------------- the checks
# Each check yields findings: (exception key, fault text).

def check_pattern(rule, files, _build):
    for f in files:
        if allowed(rule, f.rel):
            continue
        for regex in rule.matches:
            for m in regex.finditer(f.code):
                yield f.rel, f'{f.rel}:{f.line_of(m.start())}: "{m.group(0).strip().splitlines()[0][:60]}"'


ALIAS = re.compile(r'\busing\s+(\w+)\s*=\s*std::function\s*<')


def without_angles(text):
    out, depth = [], 0
    for c in text:
        if c == '<':
            depth += 1
        elif c == '>' and depth:
            depth -= 1
        elif not depth:
            out.append(c)
    return ''.join(out)


def statements(f):
    """(start, head, end, scope) of each piece of code before a ';', '{' or '}'.

    scope lists the enclosing braces: 'ns:<name>', 'anon' (an anonymous
    namespace) or 'block' (a class or function body, an initialiser).
    """
    text = re.sub(r'^\s*#.*(?:\\\n.*)*', lambda m: re.sub(r'[^\n]', ' ', m.group(0)), f.bare, flags=re.M)
    scope, start = [], 0
    for i, c in enumerate(text):
        if c not in ';{}':
            continue
        head = text[start:i]
        yield start, head, c, list(scope)
        if c == '}':
            if scope:
                scope.pop()
        elif c == '{':
            ns = NAMESPACE_HEAD.search(' '.join(head.split()))
            if ns:
                scope.append(f'ns:{ns.group(1)}' if ns.group(1) else 'anon')
            elif re.match(r'\s*extern\s*"\s*"\s*$', head):
                scope.append('ns:')
            else:
                scope.append('block')
        start = i + 1


def at_namespace_scope(scope):
    return all(s != 'block' for s in scope)


def check_registry(rule, files, _build):
    """A static or namespace-scope variable holding a std::function (or a container of them, or an alias)."""
    aliases = set()
    for f in files:
        aliases.update(ALIAS.findall(f.bare))
    holds = re.compile(r'\bstd::function\b' + ''.join(rf'|\b{a}\b' for a in sorted(aliases)))
    for f in files:
        if allowed(rule, f.rel):
            continue
        for start, head, _end, scope in statements(f):
            declaration = re.split(r'=', head, 1)[0]
            static = re.match(r'\s*(?:inline\s+)?static\b', declaration)
            if not (static or at_namespace_scope(scope)) or not holds.search(declaration):
                continue
            if '(' in without_angles(declaration) or re.match(r'\s*(?:using|typedef|friend|template|return)\b', declaration):
                continue  # a function, or no variable at all
            if not re.search(r'\w\s*$', declaration):
                continue
            offset = start + len(head) - len(head.lstrip())
            yield f.rel, f'{f.rel}:{f.line_of(offset)}: "{" ".join(declaration.split())[:60]}"'


DEFINITION = re.compile(r'^(?:[\w:<>,&*]+[ \t]+)*?[&*]?((?:\w+::)*\w+)::~?\w+\s*\(', re.M)


def class_of_file(f):
    """The class whose members a .cpp file mostly defines, else the file's stem."""
    counts = {}
    for m in DEFINITION.finditer(f.bare):
        name = m.group(1).split('::')[-1]
        counts[name] = counts.get(name, 0) + 1
    if counts:
        return max(sorted(counts), key=counts.get)
    return os.path.splitext(os.path.basename(f.rel))[0]


def check_class_size(rule, files, _build):
    limit = int(rule.options.get('limit', '900'))
    classes = {}
    for f in files:
        if f.rel.endswith('.cpp'):
            key = f'{f.library}/{class_of_file(f)}'
            classes.setdefault(key, []).append(f)
    for key, parts in sorted(classes.items()):
        lines = sum(p.text.count('\n') for p in parts)
        if lines > limit:
            names = ', '.join(p.rel for p in parts)
            yield key, f'{key}: {lines} lines in {names}, over {limit}'


CLASS_HEAD = re.compile(r'(?:^|[\s>])(class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)(?:\s+final)?\s*(?::[^{]*)?$')
NAMESPACE_HEAD = re.compile(r'\bnamespace\s*([\w:]*)\s*$')


def classes_defined(f):
    """(qualified name, line) of each class defined at namespace scope, outside anonymous namespaces."""
    for start, head, end, scope in statements(f):
        cls = CLASS_HEAD.search(head)
        if end != '{' or not cls or re.search(r'\benum\s+(class|struct)\s', head):
            continue
        if all(s.startswith('ns:') for s in scope):
            names = [s[3:] for s in scope] + [cls.group(2)]
            yield '::'.join(n for n in names if n), f.line_of(start + cls.start(1))


def source_class_owners(files):
    owners = {}
    for f in files:
        for name, line in classes_defined(f):
            owners.setdefault(name, {}).setdefault(library_key(f.library), f'{f.rel}:{line}')
    return owners


STRONG_TYPES = set('TDBR')
FOREIGN = re.compile(r'^(?:std|__gnu_cxx|__cxxabiv1|testing|benchmark|Qt\w*|Q[A-Z]\w*)$')


def split_scope(symbol):
    """The scope a demangled symbol is defined in, or None for a name at global scope."""
    depth, cut = 0, len(symbol)
    for k, c in enumerate(symbol):
        if c in '<(':
            if c == '(' and depth == 0 and not symbol[:k].endswith('operator'):
                cut = k
                break
            depth += 1
        elif c in '>)' and depth:
            depth -= 1
    name = symbol[:cut]
    parts, depth, start = [], 0, 0
    for k, c in enumerate(name):
        if c in '<(':
            depth += 1
        elif c in '>)' and depth:
            depth -= 1
        elif depth == 0 and name.startswith('::', k) and k > start:
            parts.append(name[start:k])
            start = k + 2
    if not parts:
        return None
    return '::'.join(re.sub(r'<.*', '', p) for p in parts)


def nm_symbols(archive):
    out = subprocess.run(['nm', '-C', '--defined-only', archive], capture_output=True, text=True, check=True).stdout
    for line in out.splitlines():
        fields = line.split(' ', 2)
        if len(fields) == 3 and len(fields[1]) == 1:
            yield fields[1], fields[2]


def archives(build):
    for root, dirs, files in os.walk(build):
        dirs[:] = sorted(d for d in dirs if d not in ('_deps', 'CMakeFiles'))
        for f in sorted(files):
            if f.endswith('.a'):
                yield os.path.join(root, f)


def binary_class_owners(build):
    """Class -> {archive: a strong symbol of it}; a class being a scope with a constructor, destructor or vtable."""
    owners, classes = {}, set()
    for archive in archives(build):
        name = os.path.basename(archive)
        for kind, symbol in nm_symbols(archive):
            if '(anonymous namespace)' in symbol:
                continue
            for prefix in ('vtable for ', 'typeinfo for '):
                if symbol.startswith(prefix):
                    classes.add(re.sub(r'<.*', '', symbol[len(prefix):]))
            scope = split_scope(symbol)
            if not scope or FOREIGN.match(scope.split('::')[0]):
                continue
            last = scope.split('::')[-1]
            if re.search(rf'(?:^|::)~?{re.escape(last)}\(', symbol[len(scope):]):
                classes.add(scope)
            if kind in STRONG_TYPES:
                owners.setdefault(scope, {}).setdefault(name, symbol)
    return {c: libs for c, libs in owners.items() if c in classes}


def check_duplicate_class(rule, files, build):
    for name, libs in sorted(source_class_owners(files).items()):
        if len(libs) > 1:
            where = ', '.join(f'{lib} ({at})' for lib, at in sorted(libs.items()))
            yield name, f'class "{name}" is defined in {len(libs)} libraries: {where}'
    if build:
        for name, libs in sorted(binary_class_owners(build).items()):
            if len(libs) > 1:
                where = ', '.join(f'{lib} ({symbol})' for lib, symbol in sorted(libs.items()))
                yield name, f'class "{name}" has members in {len(libs)} libraries: {where}'


def slot_names(header, cls):
    """The names of the public slots the class declares."""
    body = re.search(rf'\bclass\s+{cls}\b[^{{;]*\{{', header.bare)
    if not body:
        return []
    text = header.bare[body.end():]
    names, in_slots = [], False
    for line in text.splitlines():
        label = re.match(r'\s*(public|protected|private|signals)\s*(slots)?\s*:', line)
        if label:
            in_slots = label.group(1) == 'public' and bool(label.group(2))
            continue
        if line.startswith('};'):
            break
        m = re.search(r'(\w+)\s*\([^;]*\)\s*(?:const\s*)?;', line)
        if in_slots and m:
            names.append(m.group(1))
    return names


def body_of(files, cls, slot):
    """The bodies of the class's member definitions of that name."""
    for f in files:
        if not f.rel.endswith('.cpp'):
            continue
        for m in re.finditer(rf'^[^\n;{{}}]*\b{cls}::{slot}\s*\([^{{;]*\{{', f.bare, re.M):
            depth, k = 1, m.end()
            while k < len(f.bare) and depth:
                depth += {'{': 1, '}': -1}.get(f.bare[k], 0)
                k += 1
            yield f.bare[m.end():k - 1]


def check_menu_slots(rule, files, _build):
    """Public slots of the main window whose every definition is one call on a command object."""
    cls = rule.options['class']
    header = next((f for f in files if f.rel == rule.options['header']), None)
    if header is None:
        yield rule.options['header'], f'{rule.options["header"]}: missing; the rule "{rule.name}" needs it'
        return
    members = set(re.findall(rf'\b{rule.options["command-type"]}\s*>\s*(\w+)\s*;', header.bare))
    commands = rule.options['command-type']
    forwarding = re.compile(rf'^\s*(?:return\s+)?(?:(?:{"|".join(sorted(members)) or "$^"})->|{commands}::)\w+\([^;]*\);\s*$')
    for slot in sorted(set(slot_names(header, cls))):
        bodies = list(body_of(files, cls, slot))
        if not bodies or not all(forwarding.match(b) for b in bodies):
            yield slot, f'{header.rel}: slot "{cls}::{slot}" is not one call on a command object'


# ---------------------------------------------------------------- function bodies

class Function:
    """A function body: its qualified name (namespaces left out), the offset of
    its name and the offsets just inside its braces. Lambdas, local classes and
    blocks belong to the function they are written in."""

    def __init__(self, name, head, start, end):
        self.name, self.head, self.start, self.end = name, head, start, end


KEYWORDS = {'if', 'for', 'while', 'switch', 'catch', 'return', 'sizeof', 'alignof', 'decltype', 'noexcept',
            'static_assert', 'requires', 'throw', 'new', 'delete', 'co_return', 'co_await'}
FUNCTION_TAIL = re.compile(r'\s*(?:(?:const|volatile|noexcept(?:\s*\([^()]*\))?|override|final|mutable|&&?)\s*)*'
                           r'(?:->[^:]*?)?\s*(?::(?!:).*)?$', re.S)
CALLED = re.compile(r'(~?\w+|operator\s*\S+?|\])\s*$')


def paren_groups(text):
    """(open, close) offsets of each parenthesis group at depth 0."""
    depth, open_at = 0, 0
    for k, c in enumerate(text):
        if c == '(':
            if depth == 0:
                open_at = k
            depth += 1
        elif c == ')' and depth:
            depth -= 1
            if depth == 0:
                yield open_at, k


def function_name(head):
    """The name a function head defines (class qualifiers kept), or None when the head is no function's.

    A head is a function's when a parameter list follows a name and only
    qualifiers, a trailing return type or an initialiser list come after it;
    a lambda given a name at namespace or class scope is named by its variable.
    """
    text = without_angles(head)
    for open_at, close_at in paren_groups(text):
        if not FUNCTION_TAIL.fullmatch(text[close_at + 1:]):
            continue
        before = text[:open_at]
        called = CALLED.search(before)
        if not called:
            return None
        if called.group(1) == ']':
            variable = re.search(r'(\w+)\s*=\s*\[[^\[\]]*\]\s*$', before)
            return variable.group(1) if variable else None
        qualified = re.search(r'((?:\w+\s*::\s*)*)' + re.escape(called.group(1)) + r'\s*$', before)
        name = re.sub(r'\s+', '', qualified.group(0))
        if name.split('::')[-1] in KEYWORDS:
            return None
        return name
    return None


INITIALISER_BRACE = re.compile(r'\)\s*(?:(?:const|noexcept|override|final)\s*)*:(?!:).*[\w>]\s*$', re.S)


def functions(f):
    """The function bodies of a file, found by brace matching on the text without comments and literals."""
    text = re.sub(r'^\s*#.*(?:\\\n.*)*', lambda m: re.sub(r'[^\n]', ' ', m.group(0)), f.bare, flags=re.M)
    stack, start = [], 0  # entries: (kind, name, head start)
    for i, c in enumerate(text):
        if c not in ';{}':
            continue
        inside = any(kind == 'function' for kind, _, _ in stack)
        if c == ';':
            if not inside:
                start = i + 1
            continue
        if c == '}':
            kind, name, head = stack.pop() if stack else ('block', '', 0)
            if kind == 'function':
                yield Function(name, head, body_start, i)
            if kind != 'initialiser':
                start = i + 1
            continue
        head = text[start:i]
        if inside:
            stack.append(('block', '', 0))
            continue
        flat = ' '.join(head.split())
        offset = start + len(head) - len(head.lstrip())
        ns = NAMESPACE_HEAD.search(flat)
        cls = CLASS_HEAD.search(flat)
        if ns or re.match(r'extern\s*"\s*"$', flat):
            stack.append(('namespace', '', 0))
        elif cls and not re.search(r'\benum\b', flat):
            stack.append(('class', cls.group(2), 0))
        elif head.count('(') > head.count(')') or (INITIALISER_BRACE.search(head)
                                                   and function_name(head[:head.rfind(')') + 1]) is not None):
            stack.append(('initialiser', '', 0))  # a brace within the head: the head goes on after it
            continue
        elif (name := function_name(head)) is not None:
            classes = [n for kind, n, _ in stack if kind == 'class']
            named = re.search(r'(?<!\w)' + re.escape(name.split('::')[-1]) + r'\s*[(=]', head)
            stack.append(('function', '::'.join(classes + [name]), start + named.start() if named else offset))
            body_start = i + 1
        else:
            stack.append(('block', '', 0))
        start = i + 1


OPENS_TRANSACTION = re.compile(r'\bStoreTransaction\b|\bbeginTransaction\s*\(')
# Qt classes that are no QObject; any other Q-class a class derives from makes it one.
PLAIN_QT = {'QStandardItem', 'QListWidgetItem', 'QTreeWidgetItem', 'QTableWidgetItem', 'QTextObjectInterface',
            'QRunnable', 'QSharedData', 'QGraphicsItem', 'QPaintDevice'}


def class_heads(f):
    """(name, base names, body start, body end) of each class defined in the file, nested ones too."""
    for start, head, end, _scope in statements(f):
        cls = CLASS_HEAD.search(head)
        if end != '{' or not cls or re.search(r'\benum\s+(class|struct)\s', head):
            continue
        brace = start + len(head)
        bases = head[cls.end(2):].partition(':')[2]
        names = re.findall(r'(?:^|,)\s*(?:(?:public|protected|private|virtual)\s+)*((?:\w+::)*\w+)',
                           without_angles(bases))
        yield cls.group(2), [n.split('::')[-1] for n in names], brace + 1, closing(f.bare, brace, '{', '}') - 1


def plain_classes(files):
    """The names of the classes defined in the sources that are no QObject: neither Q_OBJECT in their
    body nor a base that is a QObject (a Qt class other than PLAIN_QT, or a class of ours that is one)."""
    bases, marked = {}, set()
    for f in files:
        for name, parents, lo, hi in class_heads(f):
            bases.setdefault(name, set()).update(parents)
            if re.search(r'\bQ_OBJECT\b', f.bare[lo:hi]):
                marked.add(name)

    def qobject(name, seen):
        if name in marked or (re.match(r'Q[A-Z]', name) and name not in PLAIN_QT and name not in bases):
            return True
        return name not in seen and any(qobject(b, seen | {name}) for b in bases.get(name, ()))

    return {name for name in bases if not qobject(name, frozenset())}


def operation_classes(files):
    """Classes that open a store transaction and are no QObject: their members may write freely."""
    opening = set()
    for f in files:
        if OPENS_TRANSACTION.search(f.bare):
            for fn in functions(f):
                scope = fn.name.split('::')
                if len(scope) > 1 and OPENS_TRANSACTION.search(f.bare[fn.start:fn.end]):
                    opening.add(scope[-2])
    return opening & plain_classes(files)


def closing(text, k, opening, closer):
    """The offset after the bracket matching the one at k."""
    depth = 0
    for j in range(k, len(text)):
        if text[j] == opening:
            depth += 1
        elif text[j] == closer:
            depth -= 1
            if depth == 0:
                return j + 1
    return len(text)


CONTROL = re.compile(r'(if|for|while|switch)\b\s*(?:constexpr\s*)?\(|do\b|else\b')


def statement_end(body, k):
    """The offset after the statement that starts at or after k: a block, a control statement or one up to its ';'."""
    while k < len(body) and body[k].isspace():
        k += 1
    if k < len(body) and body[k] == '{':
        return closing(body, k, '{', '}')
    control = CONTROL.match(body, k)
    if control and control.group(1):
        end = statement_end(body, closing(body, control.end() - 1, '(', ')'))
        following = re.compile(r'\s*else\b').match(body, end) if control.group(1) == 'if' else None
        return statement_end(body, following.end()) if following else end
    if control and control.group(0).startswith('do'):
        return statement_end(body, statement_end(body, control.end()))  # the body, then "while (...);"
    depth = 0
    while k < len(body) and not (body[k] == ';' and depth == 0):
        depth += {'(': 1, ')': -1, '{': 1, '}': -1}.get(body[k], 0)
        k += 1
    return k + 1


def substatement(body, k):
    """(start, end) of the statement at or after k."""
    while k < len(body) and body[k].isspace():
        k += 1
    return k, statement_end(body, k)


ALGORITHM = re.compile(r'\bstd\s*::\s*(?:ranges\s*::\s*)?(?:for_each(?:_n)?|transform(?:_reduce)?|generate(?:_n)?|'
                       r'(?:count|find|remove|erase|copy|replace)_if|find_if_not|all_of|any_of|none_of|accumulate|'
                       r'reduce|(?:stable_)?partition|(?:stable_|partial_)?sort|unique|adjacent_find|'
                       r'(?:min|max|minmax)_element|(?:inclusive|exclusive)_scan)\s*\(')
LAMBDA = re.compile(r'\[[^\[\]]*\]\s*(?:\([^()]*(?:\([^()]*\)[^()]*)*\))?\s*(?:mutable\s*)?'
                    r'(?:->\s*[\w:<>,\s*&]+?)?\s*\{')


def lambda_body(text, m):
    """(start, end) of the body of the lambda LAMBDA matched."""
    return m.end(), closing(text, m.end() - 1, '{', '}') - 1


def loop_bodies(body):
    """(start, end) of each loop's body in a function body: for, while and do, and the lambdas an
    algorithm (std::for_each, std::ranges::transform …) calls, written in its call or named before it."""
    for m in re.finditer(r'\b(?:for|while)\s*\(|\bdo\b', body):
        k = closing(body, m.end() - 1, '(', ')') if m.group(0).endswith('(') else m.end()
        yield substatement(body, k)
    named = {}
    for m in re.finditer(r'\b(\w+)\s*=\s*(?=\[)', body):
        if (found := LAMBDA.match(body, m.end())):
            named[m.group(1)] = lambda_body(body, found)
    for m in ALGORITHM.finditer(body):
        end = closing(body, m.end() - 1, '(', ')')
        k = m.end()
        while (found := LAMBDA.search(body, k, end)):
            yield lambda_body(body, found)
            k = closing(body, found.end() - 1, '{', '}')
        for name in re.findall(r'\w+', body[m.end():end]):
            if name in named:
                yield named[name]


NEVER = float('-inf')  # the most writes of a way that does not exist


def skip_blanks(body, k):
    while k < len(body) and body[k].isspace():
        k += 1
    return k


def writes_on_one_path(body, writes):
    """The most writes one run through a function body can make: the branches of an if are
    alternatives, and a way that returns ends there. Writes in a condition or an expression all count."""
    going, left = block_writes(body, writes, 0, len(body))
    return max(going, left)


def block_writes(body, writes, lo, hi):
    """(the most writes of a way that goes on after the statements, the most of one that returns within them)."""
    going, left = 0, NEVER
    k = skip_blanks(body, lo)
    while k < hi:
        end = min(statement_end(body, k), hi)
        on, back = statement_writes(body, writes, k, end)
        going, left = going + on, max(left, going + back)
        k = skip_blanks(body, end)
    return going, left


def statement_writes(body, writes, k, end):
    """(the most writes of a way through the statement that goes on after it, the most of one that returns)."""
    def among(a, b):
        return sum(1 for w in writes if a <= w < b)

    if body[k] == '{':
        return block_writes(body, writes, k + 1, end - 1)
    if re.match(r'return\b', body[k:end]):
        return NEVER, among(k, end)
    control = CONTROL.match(body, k)
    if not control or control.group(0) == 'else':
        return among(k, end), NEVER
    if control.group(0).startswith('do'):
        inner = statement_end(body, control.end())
        on, back = statement_writes(body, writes, skip_blanks(body, control.end()), inner)
        return on + among(inner, end), back
    head = closing(body, control.end() - 1, '(', ')')
    first = skip_blanks(body, head)
    first_end = statement_end(body, first)
    on, back = statement_writes(body, writes, first, first_end)
    following = re.compile(r'\s*else\b').match(body, first_end) if control.group(1) == 'if' else None
    if following:
        second = skip_blanks(body, following.end())
        other_on, other_back = statement_writes(body, writes, second, statement_end(body, second))
        on, back = max(on, other_on), max(back, other_back)
    elif control.group(1) == 'if':
        on = max(on, 0)
    condition = among(k, head)
    return condition + on, condition + back


class StoreTypes:
    """The store's types as its headers declare them: the classes there, which of their members return
    one of them (the store's group accessors, instance()) and which write, marked where they are declared."""

    def __init__(self, rule, files):
        self.marker = rule.options['marker']
        globs = rule.options['header'].split()
        bodies = [(f, name, lo, hi) for f in files if any(fnmatch.fnmatch(f.rel, g) for g in globs)
                  for name, _bases, lo, hi in class_heads(f)]
        self.returns = {name: {} for _f, name, _lo, _hi in bodies}  # class -> {member: store type it returns}
        self.writes = {name: set() for name in self.returns}       # class -> its marked members
        self.faults = []
        typed = re.compile(r'\b(' + '|'.join(sorted(self.returns)) + r')\s*[&*]\s*(\w+)\s*\(')
        for f, name, lo, hi in bodies:
            body = f.bare[lo:hi]
            for m in typed.finditer(body):
                self.returns[name][m.group(2)] = m.group(1)
            for m in re.finditer(rf'\b{self.marker}\b', body):
                self.mark(f, name, lo + m.end())

    def mark(self, f, cls, k):
        """The member declared after a marker at k."""
        called = re.compile(r'(~?\w+)\s*\(').search(f.bare, k)
        if not called:
            return
        after = f.bare[closing(f.bare, called.end() - 1, '(', ')'):]
        where = f'{f.rel}:{f.line_of(called.start())}: {cls}::{called.group(1)}'
        if re.match(r'\s*const\b', after):
            self.faults.append((f'{f.rel}:{cls}::{called.group(1)}', f'{where} is const but marked as a write'))
        self.writes[cls].add(called.group(1))

    def names(self):
        return set().union(*self.writes.values()) if self.writes else set()

    def declarations(self):
        """A declaration of a name of a store type: "ObjectDataStore &store", "StoreStock *m_stock",
        "ObjectDataStore &store() const", "std::unique_ptr<StoreCages> m_cages"."""
        types = '|'.join(sorted(self.returns))
        return re.compile(rf'\b({types})\s*(?:&&?|\*|\s)\s*(?:const\s+)?(\w+)\s*(?=[=;,)\[{{(]|$)|'
                          rf'\b(?:std::(?:unique|shared)_ptr|std::reference_wrapper|QPointer)\s*<\s*({types})\s*>'
                          rf'\s*&?\s*(\w+)', re.M)


class Receivers:
    """The store type of an expression before '.' or '->', found through the names the file and the
    headers it includes declare with a store type, and through the members of the store's types."""

    def __init__(self, types, env):
        self.types, self.env = types, env

    def within(self, text, declared):
        """The receivers of a function whose head and body are text: a name it declares itself with
        another type hides the file's name of a store type."""
        env = dict(self.env)
        for m in re.finditer(r'\b(\w+)\s*(?:<[^;(){}]*>)?\s*(?:&&?|\*|\s)\s*(?:const\s+)?(\w+)\s*(?=[=;,)\[{(])', text):
            if m.group(1) not in self.types.returns and m.group(1) not in KEYWORDS | {'const', 'auto', 'return', 'else'}:
                env.pop(m.group(2), None)
        for m in declared.finditer(text):
            env[m.group(2) or m.group(4)] = m.group(1) or m.group(3)
        return Receivers(self.types, env)

    def type_at(self, text, end):
        """The store type of the expression that ends at end, or None."""
        steps, _start = chain(text, end)
        if not steps:
            return None
        kind, *args = steps[0]
        if kind == 'name':
            now = self.env.get(args[0])
        elif kind == 'qualified':
            now = self.types.returns.get(args[0], {}).get(args[1])
        else:  # a parenthesised expression: (*store), (store)
            inner = args[0].strip().lstrip('*&').strip()
            now = self.type_at(inner, len(inner))
        for kind, *args in steps[1:]:
            if kind == 'member':
                now = self.types.returns[now].get(args[0]) if now in self.types.returns else self.env.get(args[0])
        return now


def chain(text, end):
    """(steps, start) of the postfix expression that ends at end: its steps from the first, ('name', n),
    ('qualified', class, n) or ('paren', inner text), then ('member', n) and ('call',) steps; and the
    offset it begins at. No steps when it is none."""
    steps, k = [], end
    while True:
        k = skip_blanks_back(text, k)
        if k and text[k - 1] in ')]':
            opened = opening(text, k - 1)
            before = skip_blanks_back(text, opened)
            if text[k - 1] == ']' or (before and (text[before - 1].isalnum() or text[before - 1] in '_>')):
                steps.append(('call',))
                k = opened
                continue
            steps.append(('paren', text[opened + 1:k - 1]))
            return list(reversed(steps)), opened
        name = re.search(r'\w+$', text[max(0, k - 200):k])
        if not name or name.group(0)[0].isdigit():
            return [], k
        start = k - len(name.group(0))
        k = skip_blanks_back(text, start)
        if text.endswith('::', 0, k):
            qualifier = re.search(r'(\w+)\s*$', text[max(0, k - 202):k - 2])
            steps.append(('qualified', qualifier.group(1) if qualifier else '', name.group(0)))
            return list(reversed(steps)), k - 2 - (len(qualifier.group(0)) if qualifier else 0)
        if text.endswith(('.', '->'), 0, k):
            steps.append(('member', name.group(0)))
            k -= 1 if text[k - 1] == '.' else 2
            continue
        steps.append(('name', name.group(0)))
        return list(reversed(steps)), start


def skip_blanks_back(text, k):
    while k and text[k - 1].isspace():
        k -= 1
    return k


def opening(text, k):
    """The offset of the bracket that opens the one at k."""
    pair = {')': '(', ']': '['}[text[k]]
    depth = 0
    for j in range(k, -1, -1):
        if text[j] == text[k]:
            depth += 1
        elif text[j] == pair:
            depth -= 1
            if depth == 0:
                return j
    return 0


class Includes:
    """The headers of src/ a file includes, itself through them, and the header of its own name."""

    def __init__(self, files):
        self.by_rel = {f.rel: f for f in files}
        self.by_name = {}
        for f in files:
            self.by_name.setdefault(os.path.basename(f.rel), f)
        self.cache = {}
        self.declared = {}  # rel -> (name, store type) of each declaration in the file

    def direct(self, f):
        found = []
        for name in re.findall(r'^\s*#\s*include\s*"([^"]+)"', f.code, re.M):
            near = os.path.normpath(os.path.join(f.library, name)).replace(os.sep, '/')
            header = self.by_rel.get(near) or self.by_name.get(os.path.basename(name))
            if header:
                found.append(header)
        own = self.by_rel.get(os.path.splitext(f.rel)[0] + '.h')
        return found + ([own] if own and own is not f else [])

    def closure(self, f):
        if f.rel not in self.cache:
            seen, todo = {f.rel: f}, [f]
            while todo:
                for h in self.direct(todo.pop()):
                    if h.rel not in seen:
                        seen[h.rel] = h
                        todo.append(h)
            self.cache[f.rel] = list(seen.values())
        return self.cache[f.rel]


def store_names(f, includes, types, declared):
    """Name -> store type of what the file and its headers declare with a store type, and of the
    "auto" names the file binds to an expression of one (auto &stock = store.stock())."""
    env = {}
    for source in includes.closure(f):
        if source.rel not in includes.declared:
            includes.declared[source.rel] = [(m.group(2) or m.group(4), m.group(1) or m.group(3))
                                             for m in declared.finditer(source.bare)]
        for name, type_name in includes.declared[source.rel]:
            env.setdefault(name, type_name)
    receivers = Receivers(types, env)
    for _round in range(2):
        for m in re.finditer(r'\bauto\s*(?:&&?|\*)?\s*(\w+)\s*=\s*&?\s*([^;{}]*?)\s*;', f.bare):
            if m.group(1) not in env and (found := receivers.type_at(m.group(2), len(m.group(2)))):
                env[m.group(1)] = found
    return receivers


def check_store_writes(rule, files, _build):
    """Writes outside an operation class: at most one on any way through a function, none in a loop, no
    transaction, and a write whose result is thrown away checked by a WriteCheck of the function."""
    types = StoreTypes(rule, files)
    yield from types.faults
    names = types.names()
    if not names:
        return
    calls = re.compile(r'(?:\.|->)\s*(' + '|'.join(sorted(names)) + r')\s*\(')
    operations = operation_classes(files)
    needs = re.compile(rule.options['needs'])
    includes, declared = Includes(files), types.declarations()
    for f in files:
        if allowed(rule, f.rel) or not (calls.search(f.bare) or OPENS_TRANSACTION.search(f.bare)):
            continue
        receivers = store_names(f, includes, types, declared)
        for fn in functions(f):
            scope = fn.name.split('::')
            if len(scope) > 1 and scope[-2] in operations:
                continue
            body = f.bare[fn.start:fn.end]
            key = f'{f.rel}:{fn.name}'
            where = f'{f.rel}:{f.line_of(fn.head)}: {fn.name}'
            local = receivers.within(f.bare[fn.head:fn.end], declared)
            writes = [(chain(body, c.start())[1], c.group(1)) for c in calls.finditer(body)
                      if c.group(1) in types.writes.get(local.type_at(body, c.start()), ())]
            loops = list(loop_bodies(body))
            looped = [name for at, name in writes if any(a <= at < b for a, b in loops)]
            most = writes_on_one_path(body, [at for at, _ in writes]) if len(writes) > 1 else 0
            if OPENS_TRANSACTION.search(body):
                yield key, f'{where} opens a store transaction outside an operation class'
            elif most > 1:
                yield key, f'{where} makes up to {most} store writes ({", ".join(name for _, name in writes)})'
            elif looped:
                yield key, f'{where} writes in a loop ({looped[0]})'
            elif (dropped := [name for at, name in writes if thrown_away(body, at)]) and not needs.search(body):
                yield key, f'{where}: "{dropped[0]}" unchecked'


def check_operation_results(rule, files, _build):
    """A member of an operation class that opens the store transaction answers a Result<T>."""
    operations = operation_classes(files)
    for f in files:
        if allowed(rule, f.rel) or not OPENS_TRANSACTION.search(f.bare):
            continue
        for fn in functions(f):
            scope = fn.name.split('::')
            if len(scope) < 2 or scope[-2] not in operations or not OPENS_TRANSACTION.search(f.bare[fn.start:fn.end]):
                continue
            before = f.bare[:fn.head]
            answer = before[max(before.rfind(c) for c in ';{}') + 1:]
            if not re.search(r'\bResult\s*<', answer):
                yield f'{f.rel}:{fn.name}', f'{f.rel}:{f.line_of(fn.head)}: {fn.name} answers "{answer.strip()}", no Result'


def thrown_away(body, at):
    """Whether the result of the call whose expression begins at at is dropped: it starts a statement."""
    before = body[:at].rstrip()
    return not before or before.endswith((';', '{', '}', ')')) or re.search(r'\b(?:else|do)$', before[-5:]) is not None


def check_empty_field(rule, files, _build):
    """A field's text found empty, or a box found with nothing chosen, and refused by a message: in one
    expression, or read into a variable first; the field may be given the focus before the message."""
    before = rf'(?:{rule.options["before"]}\s*)*' if 'before' in rule.options else ''
    refusal = rf'\s*\)\s*\{{?\s*{before}(?:return\s+)?(?:{rule.options["refusal"]})'
    cleaned = r'(?:\.(?:trimmed|simplified)\(\))*'
    # (what is read, what finds it unfilled)
    tests = [(rf'(?:{rule.options["read"]}){cleaned}', r'\.isEmpty\(\)')]
    if 'choice' in rule.options:
        tests.append((rf'(?:{rule.options["choice"]})', r'\s*(?:<\s*0|==\s*-1|<=\s*-1)\b'))
    reached = r'(?:\w+(?:\(\))?(?:\.|->))+'  # edit->, m_ui->edit->, box()->
    for f in files:
        if allowed(rule, f.rel):
            continue
        checks = set()
        for read, unfilled in tests:
            direct = re.compile(rf'\b\w+(?:\.|->){read}{unfilled}{refusal}')
            assigned = re.compile(rf'(?:^|[;{{}}])\s*(?:const\s+)?(?:QString\s+|int\s+|auto\s+)?(\w+)\s*=\s*{reached}{read}\s*;')
            checks |= {m.start() for m in direct.finditer(f.bare)}
            if assigned.search(f.bare):
                checks |= set(refused_after_read(f, assigned, cleaned + unfilled + refusal))
        for offset in sorted(checks):
            yield f.rel, f'{f.rel}:{f.line_of(offset)}: "{f.code[offset:].splitlines()[0].strip()[:60]}"'


def refused_after_read(f, assigned, refusal):
    """The offsets of refusals of a variable that the same function read from a field before."""
    for fn in functions(f):
        body = f.bare[fn.start:fn.end]
        for m in assigned.finditer(body):
            for k in re.finditer(rf'\b{m.group(1)}{refusal}', body[m.end():]):
                yield fn.start + m.end() + k.start()


def read_counts(path):
    """key -> (count, line number) of a list of "key count" lines."""
    counts = {}
    for number, raw in enumerate(read(path).splitlines(), 1):
        line = raw.split('#', 1)[0].strip()
        if line:
            key, _, count = line.rpartition(' ')
            counts[key.strip()] = (int(count), number)
    return counts


def call_counts(rule, files):
    """Per file outside the rule's home, how often its pattern is found; files without it left out."""
    found = {}
    for f in files:
        if not allowed(rule, f.rel):
            n = sum(len(regex.findall(f.bare)) for regex in rule.matches)
            if n:
                found[f.rel] = n
    return found


def check_call_count(rule, files, _build):
    """Each file calls the pattern at most as often as its list says; an entry above today's count must come down."""
    path = os.path.join(rule.folder, rule.options['list'])
    listed = read_counts(path)
    found = call_counts(rule, files)
    for rel, n in sorted(found.items()):
        allowed_count, number = listed.get(rel, (0, None))
        if n > allowed_count:
            where = f'{os.path.basename(path)}:{number} allows {allowed_count}' if number else \
                f'not in {os.path.basename(path)}'
            yield rel, f'{rel}: {n} call(s), {where}'
    for rel, (allowed_count, number) in sorted(listed.items(), key=lambda e: e[1][1]):
        n = found.get(rel, 0)
        if n < allowed_count:
            now = f'lower it to {n}' if n else 'remove the line'
            yield f'{path}:{rel}', f'{path}:{number}: "{rel} {allowed_count}" allows more than today\'s {n}; {now}'


def arguments(text, open_at):
    """The top-level arguments of the parenthesis group that opens at open_at."""
    end = closing(text, open_at, '(', ')') - 1
    args, depth, start = [], 0, open_at + 1
    for k in range(open_at + 1, end):
        if text[k] in '([{<':
            depth += 1
        elif text[k] in ')]}>' and depth:
            depth -= 1
        elif text[k] == ',' and depth == 0:
            args.append(text[start:k].strip())
            start = k + 1
    last = text[start:end].strip()
    return args + [last] if last or args else args


EMPTY_TEXT = re.compile(r'(?:QString|QStringLiteral|QLatin1String)?\s*(?:\(\s*(?:""\s*)?\)|\{\s*\}|"")$')


def enclosing(spans, offset, whole):
    return next(((a, b) for a, b in spans if a <= offset < b), whole)


def check_icon_buttons(rule, files, _build):
    """Buttons made by hand that show only an icon: given an icon and an empty text when made, or given
    an icon (setIcon) and never a text."""
    kinds = '|'.join(rule.options['buttons'].split())
    made = re.compile(rf'(?:(?P<local>\b(?:auto|{kinds})\s*\*\s*)?(?P<target>\b\w+(?:(?:\.|->)\w+|\[[^\[\];]*\])*)\s*'
                      rf'(?:=|\()\s*)?\bnew\s+(?:{kinds})\b\s*(?P<args>\()?')
    for f in files:
        if allowed(rule, f.rel) or not re.search(rf'\b(?:{kinds})\b', f.bare):
            continue
        bodies = [(fn.start, fn.end) for fn in functions(f)]
        for m in made.finditer(f.bare):
            args = arguments(f.code, m.start('args')) if m.group('args') else []
            if len(args) == 3 and EMPTY_TEXT.match(args[1]):
                yield f.rel, f'{f.rel}:{f.line_of(m.start())}: a button made with an icon and no text'
                continue
            if len(args) >= 2 and not EMPTY_TEXT.match(args[-2]) or not m.group('target'):
                continue  # made with a text, or never named
            lo, hi = enclosing(bodies, m.start(), (0, len(f.bare))) if m.group('local') else (0, len(f.bare))
            target = r'\s*'.join(re.escape(part) for part in re.split(r'\s+', m.group('target')))
            told = re.compile(rf'(?<![\w.>]){target}\s*(?:\.|->)\s*(setIcon|setText)\s*\(')
            given = {c.group(1) for c in told.finditer(f.bare, lo, hi)}
            if given == {'setIcon'}:
                yield f.rel, f'{f.rel}:{f.line_of(m.start())}: "{m.group("target")}" shows an icon and no text'


def check_hand_alternation(rule, files, _build):
    """Rows alternated by hand: a parity (n % 2, n & 1, or a bool set from one) choosing between row
    templates or markup, in a conditional, an index or an if."""
    types = '|'.join(rule.options['templates'].split())
    markup = re.compile(rule.options['markup'])
    parity = r'%\s*2\b|(?<![&\w])&\s*1\b'
    for f in files:
        if allowed(rule, f.rel) or not re.search(parity, f.bare):
            continue
        bools = set(re.findall(rf'\b(\w+)\s*(?<![=!<>])=(?!=)[^;]*?(?:{parity})[^;]*;', f.bare))
        chooses = re.compile(rf'{parity}' + ''.join(rf'|\b{re.escape(b)}\b' for b in sorted(bools)))
        templates = set(re.findall(rf'\b(?:{types})\b[^;(){{}}=]*?[\s&*>](\w+)\s*(?:[({{=;\[]|$)', f.bare, re.M))
        for m in re.finditer(r'\b(\w+)\s*(?:\[\s*\])?\s*=\s*[^;]*;', f.bare):
            if markup.search(f.code[m.start():m.end()]):
                templates.add(m.group(1))
        named = re.compile(r'\b(?:' + '|'.join(sorted(templates)) + r')\b') if templates else None

        def is_template(lo, hi):
            return bool(markup.search(f.code[lo:hi]) or (named and named.search(f.bare[lo:hi])))

        for lo, condition, choices in parity_choices(f.bare):
            if chooses.search(f.bare[condition[0]:condition[1]]) and any(is_template(a, b) for a, b in choices):
                yield f.rel, f'{f.rel}:{f.line_of(lo)}: "{" ".join(f.code[lo:choices[0][0]].split())[:60]}"'


def parity_choices(text):
    """(start, condition span, alternative spans) of each conditional operator, index and if."""
    for m in re.finditer(r'\?', text):
        start = expression_start(text, m.start())
        colon = alternative_colon(text, m.end())
        if colon is not None:
            yield start, (start, m.start()), [(m.end(), colon), (colon + 1, expression_end(text, colon + 1))]
    for m in re.finditer(r'(\w+)\s*\[', text):
        end = closing(text, m.end() - 1, '[', ']')
        yield m.start(), (m.end(), end), [(m.start(1), m.end(1))]
    for m in re.finditer(r'\bif\s*\(', text):
        head = closing(text, m.end() - 1, '(', ')')
        first = skip_blanks(text, head)
        first_end = statement_end(text, first)
        choices = [(first, first_end)]
        following = re.compile(r'\s*else\b').match(text, first_end)
        if following:
            second = skip_blanks(text, following.end())
            choices.append((second, statement_end(text, second)))
        yield m.start(), (m.end(), head), choices


def expression_start(text, k):
    """Where the condition of a conditional operator whose '?' is at k begins: after an unmatched
    bracket, a ',', ';', brace, assignment, return or the '?' or ':' of an enclosing one."""
    depth = 0
    while k > 0:
        c = text[k - 1]
        if c in ')]':
            depth += 1
        elif c in '([':
            if depth == 0:
                return k
            depth -= 1
        elif depth == 0 and (c in ',;{}?' or (c == '=' and text[k - 2:k - 1] not in '=!<>' and text[k:k + 1] != '=')
                             or single_colon(text, k - 1)):
            return k
        elif depth == 0 and re.search(r'\breturn$', text[max(0, k - 6):k]):
            return k
        k -= 1
    return 0


def top_level(text, k):
    """(offset, character) of each character outside brackets from k on, up to and with a closing
    bracket that closes nothing opened after k."""
    depth = 0
    for at in range(k, len(text)):
        c = text[at]
        if c in '([{':
            depth += 1
        elif c in ')]}' and depth:
            depth -= 1
        elif depth == 0:
            yield at, c
            if c in ')]}':
                return


def single_colon(text, k):
    return text[k] == ':' and ':' not in text[k - 1:k] + text[k + 1:k + 2]


def alternative_colon(text, k):
    """The ':' that ends the first alternative of the conditional operator whose '?' is before k."""
    nested = 0
    for at, c in top_level(text, k):
        if c in ')]};':
            return None
        if c == '?':
            nested += 1
        elif single_colon(text, at):
            if not nested:
                return at
            nested -= 1
    return None


def expression_end(text, k):
    """Where the second alternative that begins at k ends."""
    return next((at for at, c in top_level(text, k) if c in ')]},;' or single_colon(text, at)), len(text))


CHECKS = {
    'pattern': check_pattern,
    'store-write-functions': check_store_writes,
    'operation-results': check_operation_results,
    'registry': check_registry,
    'class-size': check_class_size,
    'duplicate-class': check_duplicate_class,
    'menu-slots': check_menu_slots,
    'empty-field': check_empty_field,
    'call-count': check_call_count,
    'icon-buttons': check_icon_buttons,
    'hand-alternation': check_hand_alternation,
}


def check(src, rules_path, exceptions_path, build=None):
    rules = read_rules(rules_path)
    exceptions = read_exceptions(exceptions_path)
    files = list(sources(src))
    faults, used = [], set()
    for rule in rules:
        for key, text in CHECKS[rule.kind](rule, files, build):
            if (rule.name, key) in exceptions:
                used.add((rule.name, key))
            else:
                faults.append(f'{text}  [{rule.name}: {rule.reason}]')
    known = {r.name for r in rules}
    for (rule, key), number in sorted(exceptions.items(), key=lambda e: e[1]):
        if rule not in known:
            faults.append(f'{exceptions_path}:{number}: no rule "{rule}"')
        elif (rule, key) not in used:
            faults.append(f'{exceptions_path}:{number}: "{rule} {key}" is no longer needed; remove the line')
    return faults


def main(argv):
    if len(argv) not in (4, 5):
        print(__doc__)
        return 2
    faults = check(argv[1], argv[2], argv[3], argv[4] if len(argv) == 5 else None)
    for f in faults:
        print(f)
    print(f'house rules: {len(faults)} fault(s)')
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
