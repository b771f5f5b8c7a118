#!/usr/bin/python3
"""The layering check itself: each wrong tree must fail it, the right ones must pass."""
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_layers  # noqa: E402

LAYERS = os.path.join(HERE, 'layers.txt')
REAL_SRC = os.path.join(HERE, '..', '..', 'src')


def write(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w') as f:
            f.write(text)


def tree(files):
    root = tempfile.mkdtemp()
    write(os.path.join(root, 'src'), files)
    qt = os.path.join(root, 'qt')
    write(qt, {'QtWidgets/QDialog': ''})
    return os.path.join(root, 'src'), qt


def layers_with(extra_lines):
    """The real layers file with lines appended; a later line replaces an earlier one."""
    path = os.path.join(tempfile.mkdtemp(), 'layers.txt')
    with open(path, 'w') as f:
        f.write(check_layers.read(LAYERS) + '\n' + extra_lines)
    return path


BASE = {
    'foundation/Clock.h': '#pragma once\n',
    'foundation/CMakeLists.txt': 'quiek_library(foundation PUBLIC Qt6::Core)\n',
    'xbase/Table.h': '#include "Clock.h"\n',
    'xbase/CMakeLists.txt': 'quiek_library(xbase PUBLIC foundation Qt6::Core)\n',
    'datastore/ObjectDataStore.h': '#include "Clock.h"\n',
    'datastore/ObjectDataStore.cpp': '#include "ObjectDataStore.h"\n#include "StoreCore.h"\n',
    'datastore/internal/StoreCore.h': '#include "Table.h"\n#include "ObjectDataStore.h"\n',
    'datastore/CMakeLists.txt': 'quiek_library(datastore PUBLIC foundation Qt6::Core\n  PRIVATE xbase)  # the engine\n'
                                'target_link_libraries(datastore_internal INTERFACE datastore xbase)\n',
    'foundation/widgets/DateDlg.h': '#include <QDialog>\n#include "Clock.h"\n',
    'foundation/widgets/CMakeLists.txt': 'quiek_library(foundation_widgets PUBLIC foundation Qt6::Widgets)\n',
    'dialogs/PreDateDlg.h': '#include "ObjectDataStore.h"\n#include "DateDlg.h"\n',
    'dialogs/CMakeLists.txt': 'quiek_library(app_dialogs PUBLIC datastore foundation_widgets Qt6::Widgets)\n',
    'chart/ChartWindow.h': '#include "DateDlg.h"\n',
    'chart/CMakeLists.txt': 'quiek_library(chart PUBLIC foundation_widgets Qt6::Widgets)\n',
    'colors/ColorBase.h': '#include "ObjectDataStore.h"\n#include "DateDlg.h"\n#include "ChartWindow.h"\n',
    'animals/MausData.h': '#include "ColorBase.h"\n#include "PreDateDlg.h"\n',
    'pedigree/Pedigree.h': '#include "MausData.h"\n',
    'app/MausMain.h': '#include "Pedigree.h"\n#include "ChartWindow.h"\n#include <QDialog>\n',
    'app/CMakeLists.txt': 'quiek_library(app PUBLIC chart Qt6::Widgets)\n'
                          'target_link_libraries(app PRIVATE ${GCAB_LINK_LIBRARIES})\n'
                          'target_link_libraries(quiekbuch PRIVATE app)\n',
}


class LayeringCheck(unittest.TestCase):
    def faults(self, extra, layers=LAYERS):
        src, qt = tree({**BASE, **extra})
        return check_layers.check(src, layers, qt)

    def assertFailsOn(self, faults, *words):
        self.assertTrue(any(all(w in f for w in words) for f in faults), faults)

    def test_allowed_edges_pass(self):
        self.assertEqual(self.faults({}), [])

    def test_wrong_edges_fail(self):
        cases = {
            'engine reaches the store': ('xbase/Bad.cpp', '#include "ObjectDataStore.h"\n'),
            'window reaches the engine': ('chart/Bad.cpp', '#include "Table.h"\n'),
            'app reaches the engine': ('app/Bad.cpp', '#include "Table.h"\n'),
            'core reaches widgets': ('foundation/Bad.cpp', '#include "DateDlg.h"\n'),
            'store includes a widget': ('datastore/Bad.cpp', '#include <QDialog>\n'),
            'prefixed include': ('app/Bad.cpp', '#include "datastore/ObjectDataStore.h"\n'),
            'unknown library': ('nowhere/Bad.cpp', '\n'),
            'colour base reaches another window': ('colors/Bad.cpp', '#include "MausData.h"\n'),
            'dialogs reach up to animals': ('dialogs/Bad.cpp', '#include "MausData.h"\n'),
            'animals reach up to the pedigree': ('animals/Bad.cpp', '#include "Pedigree.h"\n'),
            'neighbours on one tier': ('chart/Bad.cpp', '#include "PreDateDlg.h"\n'),
            'window reaches the store internals': ('animals/Bad.cpp', '#include "StoreCore.h"\n'),
            'window reaches the store internals by path': ('app/Bad.cpp', '#include "internal/StoreCore.h"\n'),
            'engine reaches the store internals': ('xbase/Bad.cpp', '#include "StoreCore.h"\n'),
            'angle brackets for a project header': ('app/Bad.cpp', '#include <ObjectDataStore.h>\n'),
            'angle brackets within the library': ('app/Bad.cpp', '#include <MausMain.h>\n'),
        }
        for name, (path, text) in cases.items():
            with self.subTest(name):
                self.assertFailsOn(self.faults({path: text}), 'Bad.cpp')

    def test_header_name_owned_twice_fails_when_one_owner_is_forbidden(self):
        shared = {'foundation/Shared.h': '\n', 'xbase/Shared.h': '\n'}
        self.assertEqual(self.faults({**shared, 'datastore/Good.cpp': '#include "Shared.h"\n'}), [])
        self.assertFailsOn(self.faults({**shared, 'chart/Bad.cpp': '#include "Shared.h"\n'}), 'Bad.cpp', 'xbase')

    def test_link_to_a_library_never_included_fails(self):
        cases = {
            'chart links the store': ('chart/CMakeLists.txt',
                                      'quiek_library(chart PUBLIC datastore foundation_widgets Qt6::Widgets)\n'),
            'a second link line': ('chart/CMakeLists.txt', 'quiek_library(chart PUBLIC foundation_widgets)\n'
                                                           'target_link_libraries(chart PRIVATE datastore)\n'),
            'a link across lines': ('app/CMakeLists.txt', 'quiek_library(app\n  PUBLIC chart\n  app_dialogs)\n'),
        }
        for name, (path, text) in cases.items():
            with self.subTest(name):
                self.assertFailsOn(self.faults({path: text}), path.split('/')[0] + '/CMakeLists.txt')

    def test_link_counts_the_includes_of_a_private_part(self):
        # In BASE only the store's internal folder includes the engine.
        faults = self.faults({'datastore/internal/StoreCore.h': '#include "ObjectDataStore.h"\n'})
        self.assertFailsOn(faults, 'datastore/CMakeLists.txt', '"xbase"')

    def test_cycle_in_allowed_graph_fails(self):
        cases = {
            'dialogs name animals': 'dialogs: @base animals\n',
            'neighbours name each other': 'breeding: @base @tier1 @tier2 @tier3 husbandry\n'
                                          'husbandry: @base @tier1 @tier2 @tier3 breeding\n',
            'store names a window': 'datastore: xbase foundation app\n',
            'animals name the tier above': 'animals: @base @tier1 @tier2 @tier3 @tier5\n',
        }
        for name, lines in cases.items():
            with self.subTest(name):
                self.assertFailsOn(self.faults({}, layers_with(lines)), 'cycle')

    def test_private_part_named_by_another_library_fails(self):
        self.assertFailsOn(self.faults({}, layers_with('animals: @base datastore/internal\n')),
                           'private to "datastore"')

    def test_undefined_name_in_layers_fails(self):
        self.assertFailsOn(self.faults({}, layers_with('colors: @base @tier9\n')), '@tier9')
        self.assertFailsOn(self.faults({}, layers_with('colors: @base nowhere\n')), 'nowhere')

    def test_the_readme_map_names_what_exists(self):
        sheets = {'reports/ReportSheet.h': '#pragma once\n#define SHEET_ROW\nclass ReportSheet : public QObject\n{\n};\n',
                  'reports/ListParser.h': '#include "ReportSheet.h"\nclass ListParser : public ReportSheet\n{\n};\n',
                  'reports/YearParser.h': '#include "ListParser.h"\nclass YearParser final : public ListParser\n{\n};\n',
                  'reports/CMakeLists.txt': 'quiek_library(reports PUBLIC foundation_widgets)\n'}
        readme = ('# Quiek\n### Where a change goes\n- `foundation`: the date module (`Clock`, `Clock::setNow`),\n'
                  '  dialogs (`DateDlg` in `foundation/widgets`, `reports/ReportSheet.h`); every `…Parser` of\n'
                  '  `src/reports` is a sheet (`ListParser`); made in `explicit X(Y &y)`, never a `QPrinter`;\n'
                  '  a row marked `SHEET_ROW`.\n'
                  '### Elsewhere\n`NotChecked`, `no/such/path.h`\n')
        self.assertEqual(self.map_faults(sheets, readme), [])
        cases = {
            'a path that is not there': (sheets, readme.replace('`foundation/widgets`', '`foundation/gadgets`'),
                                         '`foundation/gadgets`'),
            'a header that is not there': (sheets, readme.replace('ReportSheet.h`', 'Sheet.h`'), '`reports/Sheet.h`'),
            'a class renamed away': (sheets, readme.replace('(`DateDlg`', '(`FlatDateDlg`'), 'no class "FlatDateDlg"'),
            'a macro that is not defined': (sheets, readme.replace('`SHEET_ROW`', '`SHEET_COLUMN`'),
                                            'no class "SHEET_COLUMN"'),
            'a member of a class that is not there': (sheets, readme.replace('`Clock::setNow`', '`Watch::setNow`'),
                                                      'no class "Watch"'),
            'a parser that is no sheet': ({**sheets, 'reports/OddParser.h': 'class OddParser : public QObject\n{\n};\n'},
                                          readme, 'class "OddParser" is no sheet'),
        }
        for name, (files, text, words) in cases.items():
            with self.subTest(name):
                faults = self.map_faults(files, text)
                self.assertFailsOn(faults, words)
                self.assertEqual(len(faults), 1, faults)

    def map_faults(self, extra, readme):
        src, _ = tree({**BASE, **extra})
        write(os.path.dirname(src), {'README.md': readme})
        return check_layers.check_readme_map(src)

    def test_exit_code(self):
        src, qt = tree({**BASE, 'xbase/Bad.cpp': '#include "ObjectDataStore.h"\n'})
        self.assertEqual(check_layers.main(['x', src, LAYERS, qt]), 1)
        src, qt = tree(BASE)
        self.assertEqual(check_layers.main(['x', src, LAYERS, qt]), 0)

    def test_real_tree_passes(self):
        qt = os.environ.get('QUIEK_QT_INCLUDE') or tree({})[1]
        self.assertEqual(check_layers.check(REAL_SRC, LAYERS, qt), [])


if __name__ == '__main__':
    unittest.main()
