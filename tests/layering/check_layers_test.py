#!/usr/bin/python3
"""The layering check itself: a wrong include must fail it, a right one must pass."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

LAYERS = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'layers.txt')


def tree(files):
    root = tempfile.mkdtemp()
    for path, text in files.items():
        full = os.path.join(root, 'src', path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w') as f:
            f.write(text)
    qt = os.path.join(root, 'qt')
    os.makedirs(os.path.join(qt, 'QtWidgets'))
    open(os.path.join(qt, 'QtWidgets', 'QDialog'), 'w').close()
    return os.path.join(root, 'src'), qt


BASE = {
    'foundation/Clock.h': '#pragma once\n',
    'xbase/Table.h': '#include "Clock.h"\n',
    'datastore/ObjectDataStore.h': '#include "Table.h"\n#include "Clock.h"\n',
    'foundation/widgets/DateDlg.h': '#include <QDialog>\n#include "Clock.h"\n',
    'chart/ChartWindow.h': '#include "ObjectDataStore.h"\n#include "DateDlg.h"\n#include "ColorBase.h"\n',
    'colors/ColorBase.h': '#include "ObjectDataStore.h"\n#include "DateDlg.h"\n',
    'app/MausMain.h': '#include "ChartWindow.h"\n#include <QDialog>\n',
}


class LayeringCheck(unittest.TestCase):
    def faults(self, extra):
        src, qt = tree({**BASE, **extra})
        return check_layers.check(src, LAYERS, qt)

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
            'colour base reaches another window': ('colors/Bad.cpp', '#include "ChartWindow.h"\n'),
        }
        for name, (path, text) in cases.items():
            with self.subTest(name):
                faults = self.faults({path: text})
                self.assertTrue(any('Bad.cpp' in f for f in faults), faults)

    def test_exit_code(self):
        src, qt = tree({**BASE, 'xbase/Bad.cpp': '#include "ObjectDataStore.h"\n'})
        self.assertEqual(check_layers.main(['x', src, LAYERS, qt]), 1)
        src, qt = tree(BASE)
        self.assertEqual(check_layers.main(['x', src, LAYERS, qt]), 0)


if __name__ == '__main__':
    unittest.main()
