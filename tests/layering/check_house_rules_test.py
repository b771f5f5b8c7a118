#!/usr/bin/python3
"""The house-rules check itself: each planted violation must fail it, the look-alikes must pass."""
import contextlib
import io
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_house_rules  # noqa: E402

RULES = os.path.join(HERE, 'house_rules.txt')


def write(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w', encoding='utf-8') as f:
            f.write(text)


def lines(count, cls):
    return ''.join(f'void {cls}::f{n}() {{}}\n' for n in range(count))


# A tree that keeps every rule: each helper at home, the main window forwarding.
BASE = {
    'foundation/widgets/DialogButtons.cpp': 'QPushButton *DialogButtons::addOk()\n'
                                            '{ return new QPushButton(ButtonTexts::ok(), this); }\n'
                                            'void DialogButtons::addClose() { new QPushButton(tr("&Schließen")); }\n',
    'foundation/widgets/WaitCursor.cpp': 'WaitCursor::WaitCursor() { QGuiApplication::setOverrideCursor(QCursor()); }\n'
                                         'WaitCursor::~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }\n',
    'foundation/widgets/MessageBoxes.cpp': 'int MessageBoxes::show() { QMessageBox box; return box.exec(); }\n',
    'foundation/widgets/MessageBoxes.h': 'using Hook = std::function<int()>;\n'
                                         'class MessageBoxes { public: static void setHook(Hook hook); };\n',
    'foundation/widgets/MessageBoxes2.cpp': 'namespace { Hook &hook() { static Hook h; return h; } }\n',
    'datastore/AnimalKey.h': 'namespace AnimalKey {\n'
                             'inline QString young(const QString &litter, int n) { return litter + "j" + n; }\n}\n',
    'app/MausMain.h': 'class SearchCommands;\n'
                      'class MausMain : public QMainWindow\n{\n    Q_OBJECT\npublic:\n    void showView(int view);\n'
                      'public slots:\n    void search();\n    bool exitus();\n    void paare();\n'
                      'protected:\n    void closeEvent(QCloseEvent *event) override;\n'
                      'private:\n    std::unique_ptr<SearchCommands> m_search;\n'
                      '    std::unique_ptr<ExitCommands> m_exit;\n};\n',
    'app/MausMainCommands.cpp': 'void MausMain::search() { m_search->search(); }\n'
                                'bool MausMain::exitus()\n{\n    return m_exit->exitus();\n}\n'
                                'void MausMain::paare() { PairCommands::paare(this); }\n'
                                'void MausMain::showView(int view) { m_stack->setCurrentIndex(view); }\n',
    'breeding/Big.cpp': lines(900, 'Big'),
    'datastore/StoreGroup.h': '#define STORE_WRITE\nclass StoreGroup\n{\n};\n',
    'datastore/ObjectDataStore.h': 'class ObjectDataStore : public QObject\n{\n    Q_OBJECT\npublic:\n'
                                   '    static ObjectDataStore &instance();\n'
                                   '    STORE_WRITE QString addArzt(const ARZT_ &vet);\n'
                                   '    STORE_WRITE bool delArzt(const QString &id);\n    QString getArzt(const QString &id) const;\n'
                                   '    void setReporter(Reporter *reporter);\n    StoreCages &cages();\n'
                                   '    StoreForeign &foreign();\n    StoreCashBook &cashBook();\n'
                                   '    StorePedigree &pedigree();\n};\n',
    'datastore/StoreCages.h': 'class StoreCages : public StoreGroup\n{\npublic:\n'
                              '    STORE_WRITE bool delBecken(const QString &id);\n'
                              '    QString getBeckenName(const QString &id);\n    void clearNames(); // memory only\n};\n',
    'datastore/StoreForeign.h': 'class StoreForeign : public StoreGroup\n{\npublic:\n'
                                '    STORE_WRITE bool delFremdtier(const QString &key);\n'
                                '    STORE_WRITE void modArzt(const ADRESSE_ &vet);\n};\n',
    'datastore/StoreCashBook.h': 'class StoreCashBook : public StoreGroup\n{\npublic:\n'
                                 '    STORE_WRITE void reduceBestand(const EINNAHME_ &booking);\n'
                                 '    STORE_WRITE void increaseBestand(const EINNAHME_ &booking);\n'
                                 '    QList<BESTAND_> getBestandRows();\n};\n',
    'datastore/StorePedigree.h': 'class StorePedigree : public StoreGroup\n{\npublic:\n'
                                 '    STORE_WRITE void replaceElternIdTrimmed(const QString &oldId, const QString &newId);\n'
                                 '    STORE_WRITE QStringList redirectTierKey(const QString &oldKey, const QString &newKey);\n'
                                 '    QStringList getKinderIds(const QString &parent, bool isMother);\n};\n',
    # The windows of the plants reach the store through members of their base.
    'foundation/widgets/Window.h': 'class Window : public QDialog\n{\n    Q_OBJECT\nprotected:\n'
                                   '    ObjectDataStore &store;\n    ObjectDataStore *m_store;\n};\n',
    'foundation/widgets/IconButton.cpp': 'QPushButton *IconButton::push(QWidget *parent, const QIcon &icon)\n{\n'
                                         '    auto *button = new QPushButton(parent);\n    button->setIcon(icon);\n'
                                         '    return button;\n}\n',
    'foundation/AlternatingRows.cpp': 'HtmlFragment AlternatingRows::next(const QList<Value> &values)\n{\n'
                                      '    const HtmlTemplate &row = m_rows % 2 ? m_second : m_first;\n'
                                      '    return row.fill(values);\n}\n',
    'foundation/widgets/PrintedReport.cpp': 'void PrintedReport::preview(QWidget *parent, const QString &html)\n'
                                            '{\n    TextPrinter printer(parent);\n}\n',
    'foundation/widgets/MandatoryFields.cpp': 'bool MandatoryFields::confirm() const\n{\n'
                                              '    if (m_line->text().isEmpty()) {\n'
                                              '        MessageBoxes::information(m_dialog, a, b);\n}\n',
}


# A plant's first line: the window base that declares the store ("store", "m_store").
USES_STORE = '#include "Window.h"\n'


class HouseRules(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)

    def faults(self, extra, exceptions='', build=None, calls=None):
        """The faults of BASE with extra files; calls is the list of store-instance calls, by default
        the planted tree's own counts, so that other rules' plants may call the store."""
        src = os.path.join(self.root, 'src')
        shutil.rmtree(src, ignore_errors=True)
        write(src, {**BASE, **extra})
        allow = os.path.join(self.root, 'exceptions.txt')
        write(self.root, {'exceptions.txt': exceptions})
        if calls is None:
            rule = next(r for r in check_house_rules.read_rules(RULES) if r.name == 'store-instance')
            today = check_house_rules.call_counts(rule, check_house_rules.sources(src))
            calls = ''.join(f'{rel} {n}\n' for rel, n in sorted(today.items()))
        return check_house_rules.check(src, self.rules(calls), allow, build)

    def rules(self, calls):
        """The house rules copied beside a list of store-instance calls of the test's own."""
        folder = os.path.join(self.root, 'rules')
        os.makedirs(folder, exist_ok=True)
        shutil.copy(RULES, folder)
        write(folder, {'store_instance_calls.txt': calls})
        return os.path.join(folder, os.path.basename(RULES))

    def assertFailsOn(self, faults, *words):
        self.assertTrue(any(all(w in f for w in words) for f in faults), faults)

    def test_a_tree_keeping_the_rules_passes(self):
        self.assertEqual(self.faults({}), [])

    def test_planted_violations_fail(self):
        cases = {
            'hand-built button row': ('buttons', 'husbandry/Bad.cpp',
                                      'X::X()\n{\n    auto *row = new QHBoxLayout;\n'
                                      '    auto *ok = new QPushButton(tr("&Übernehmen"), this);\n}\n'),
            'button text across lines': ('buttons', 'others/Bad.cpp',
                                         'auto *cancel = new QPushButton(\n    tr("&Abbrechen"), this);\n'),
            'shared text on a hand-made button': ('buttons', 'animals/Bad.cpp',
                                                  'auto *close = new QPushButton(ButtonTexts::close(), this);\n'),
            'a button on the stack': ('buttons', 'app/Bad.cpp', 'QPushButton close(tr("Schließen"));\n'),
            'a desktop button box': ('buttons', 'app/Bad.cpp', 'auto *box = new QDialogButtonBox(this);\n'),
            'bare wait cursor': ('cursor', 'breeding/Bad.cpp', 'QApplication::setOverrideCursor(Qt::WaitCursor);\n'),
            'bare cursor taken back': ('cursor', 'breeding/Bad.cpp', 'QGuiApplication::restoreOverrideCursor();\n'),
            'message box of its own': ('message-box', 'sales/Bad.cpp', 'QMessageBox::warning(this, a, b);\n'),
            'message box object': ('message-box', 'sales/Bad.cpp', 'QMessageBox box(this);\n'),
            'young key joined by hand': ('young-key', 'breeding/Bad.cpp',
                                         'const QString key = litter + QStringLiteral("j") + number;\n'),
            'young key taken apart by hand': ('young-key', 'animals/Bad.cpp',
                                              'return key.section(QLatin1Char(\'j\'), 0, 0);\n'),
            'static std::function slot': ('registry', 'breeding/Bad.cpp',
                                          'using Door = std::function<void(QWidget *)>;\n'
                                          'Door &door() { static Door slot; return slot; }\n'),
            'namespace-scope std::function': ('registry', 'others/Bad.cpp',
                                              'namespace {\nstd::function<bool(const QString &)> g_open;\n}\n'),
            'static list of std::function': ('registry', 'app/Bad.cpp',
                                             'static std::vector<std::function<void()>> hooks;\n'),
            'class past 900 lines': ('class-size', 'breeding/Big.cpp', lines(901, 'Big')),
            'class past 900 lines in two files': ('class-size', 'breeding/BigMore.cpp', lines(30, 'Big')),
            'class name in two libraries': ('class-name', 'pedigree/AncestorWalk.h',
                                            'class AncestorWalk\n{\npublic:\n    ~AncestorWalk();\n};\n'),
            'namespaced class in two libraries': ('class-name', 'pedigree/Walk.h', 'namespace walks {\nstruct Row {};\n}\n'),
            'a printer of its own': ('printer', 'documents/Bad.cpp', 'QPrinter printer(QPrinter::HighResolution);\n'),
            'a text printer made by a window': ('printer', 'reports/Bad.cpp', 'm_printer = new TextPrinter(this);\n'),
            'a write whose failure is lost': ('store-write', 'husbandry/Bad.cpp', 'void V::del()\n{\n    ObjectDataStore &store = '
                                              'ObjectDataStore::instance();\n    store.delArzt(m_id);\n    close();\n}\n'),
            'a write in an unbraced if': ('store-write', 'others/Bad.cpp',
                                          'void V::save()\n{\n    if (ok)\n        m_store->addArzt(vet);\n}\n'),
            'a write through a group of the store': ('store-write', 'others/Bad.cpp',
                                                     'void drop() { ObjectDataStore::instance().cages().delBecken(id); }\n'),
            'a write through a group reached by a member': ('store-write', 'others/Bad.cpp',
                                                            'void V::drop()\n{\n    if (ok)\n        m_store->cages().delBecken(id);\n}\n'),
            'a write checked in another function': ('store-write', 'others/Bad.cpp',
                                                    'void V::save()\n{\n    const WriteCheck check(store);\n    drop();\n}\n'
                                                    'void V::drop()\n{\n    store.cages().delBecken(m_id);\n}\n'),
            'two writes in a window function': ('store-write', 'husbandry/Bad.cpp',
                                                'void ArztDlg::save()\n{\n    const WriteCheck check(store);\n'
                                                '    store.delArzt(m_old);\n    if (!store.addArzt(vet).isEmpty())\n'
                                                '        accept();\n}\n'),
            'a write in each branch and one after': ('store-write', 'husbandry/Bad.cpp',
                                                     'void ArztDlg::save()\n{\n    const WriteCheck check(store);\n'
                                                     '    if (m_id.isEmpty())\n        store.addArzt(vet);\n    else\n'
                                                     '        store.foreign().modArzt(vet);\n    store.delArzt(m_old);\n}\n'),
            'a write in a lambda and one beside it': ('store-write', 'husbandry/Bad.cpp',
                                                      'void V::save()\n{\n    const WriteCheck check(store);\n'
                                                      '    const auto drop = [&](const QString &id) { store.delArzt(id); };\n'
                                                      '    drop(m_old);\n    store.addArzt(vet);\n}\n'),
            'a write through a name bound to a group': ('store-write', 'others/Bad.cpp',
                                                        'void V::drop()\n{\n    StoreCages &cages = store.cages();\n'
                                                        '    const WriteCheck check(store);\n    cages.delBecken(a);\n'
                                                        '    cages.delBecken(b);\n}\n'),
            'a write in a range-for': ('store-write', 'others/Bad.cpp',
                                       'void V::drop()\n{\n    const WriteCheck check(store);\n'
                                       '    for (const QString &id : m_ids)\n        store.cages().delBecken(id);\n}\n'),
            'a write in a braced for': ('store-write', 'others/Bad.cpp',
                                        'void V::drop()\n{\n    const WriteCheck check(store);\n'
                                        '    for (int i = 0; i < n; ++i) {\n        if (keep(i))\n            continue;\n'
                                        '        store.cages().delBecken(m_ids[i]);\n    }\n}\n'),
            'a write in a while': ('store-write', 'others/Bad.cpp',
                                   'void V::drop()\n{\n    const WriteCheck check(store);\n'
                                   '    while (!m_ids.isEmpty())\n        store.cages().delBecken(m_ids.takeLast());\n}\n'),
            'a write in a do loop': ('store-write', 'others/Bad.cpp',
                                     'void V::drop()\n{\n    const WriteCheck check(store);\n'
                                     '    do {\n        store.cages().delBecken(next());\n    } while (more());\n}\n'),
            'a transaction opened in a window': ('store-write', 'breeding/Bad.cpp',
                                                 'void ZuchtDlg::done()\n{\n    StoreTransaction transaction(store);\n'
                                                 '    store.delArzt(m_id);\n    if (transaction.commit())\n        accept();\n}\n'),
            'the main window deleting foreign-bred ancestors one by one': (
                'store-write', 'app/Bad.cpp',
                'void DeleteCommands::delTier()\n{\n    ObjectDataStore &store = ObjectDataStore::instance();\n'
                '    const WriteCheck check(store);\n    for (const QString &key : m_ancestors)\n'
                '        store.foreign().delFremdtier(key);\n    if (check.ok())\n'
                '        TierDeletion(store).remove(m_id);\n}\n'),
            'a return in a lambda, which ends no way of the function': (
                'store-write', 'husbandry/Bad.cpp',
                'void V::save()\n{\n    const WriteCheck check(store);\n'
                '    const auto drop = [&] {\n        if (m_old) {\n            store.delArzt(m_old);\n'
                '            return;\n        }\n    };\n    drop();\n    store.addArzt(vet);\n}\n'),
            'a dialog made with the store first is no operation': (
                'store-write', 'husbandry/Bad.cpp',
                'class ArztDlg : public QDialog\n{\n    Q_OBJECT\npublic:\n'
                '    explicit ArztDlg(ObjectDataStore &store, QWidget *parent = nullptr);\n'
                '    void save()\n    {\n        const WriteCheck check(m_store);\n        m_store.delArzt(a);\n'
                '        m_store.addArzt(b);\n    }\n};\n'),
            'a dialog opening a transaction, made with the store first': (
                'store-write', 'breeding/Bad.cpp',
                'class ZuchtDlg : public QWidget\n{\npublic:\n    explicit ZuchtDlg(ObjectDataStore &store);\n'
                '    void save()\n    {\n        StoreTransaction transaction(m_store);\n        m_store.delArzt(a);\n'
                '    }\n};\n'),
            'a page on a widget base of our own opening a transaction': (
                'store-write', 'breeding/Bad.cpp',
                'class Page : public QFrame\n{\n};\nclass LitterPage : public Page\n{\npublic:\n'
                '    void save()\n    {\n        StoreTransaction transaction(m_store);\n        m_store.delArzt(a);\n'
                '        m_store.delArzt(b);\n        transaction.commit();\n    }\n};\n'),
            'writes not named like writes': ('store-write', 'cashbook/Bad.cpp',
                                             'void K::book()\n{\n    const WriteCheck check(store);\n'
                                             '    store.cashBook().reduceBestand(a);\n'
                                             '    store.cashBook().increaseBestand(b);\n}\n'),
            'a stock change in a loop': ('store-write', 'cashbook/Bad.cpp',
                                         'void K::undo()\n{\n    const WriteCheck check(store);\n'
                                         '    for (const EINNAHME_ &b : m_bookings)\n'
                                         '        m_store->cashBook().increaseBestand(b);\n}\n'),
            'a parent key replaced unchecked': ('store-write', 'pedigree/Bad.cpp',
                                                'void P::rename()\n{\n    store.pedigree().replaceElternIdTrimmed(a, b);\n}\n'),
            'a key redirected beside another write': ('store-write', 'others/Bad.cpp',
                                                      'void F::merge()\n{\n    const WriteCheck check(store);\n'
                                                      '    const QStringList moved = store.pedigree().redirectTierKey(a, b);\n'
                                                      '    store.foreign().delFremdtier(a);\n}\n'),
            'a write in std::for_each': ('store-write', 'others/Bad.cpp',
                                         'void V::drop()\n{\n    const WriteCheck check(store);\n'
                                         '    std::for_each(m_ids.begin(), m_ids.end(),\n'
                                         '                  [&](const QString &id) { store.cages().delBecken(id); });\n}\n'),
            'a write in a named lambda given to std::ranges::for_each': (
                'store-write', 'others/Bad.cpp',
                'void V::drop()\n{\n    const WriteCheck check(store);\n'
                '    const auto drop = [this](const QString &id) { m_store->cages().delBecken(id); };\n'
                '    std::ranges::for_each(m_ids, drop);\n}\n'),
            'a write in std::transform': ('store-write', 'others/Bad.cpp',
                                          'void V::drop()\n{\n    const WriteCheck check(store);\n'
                                          '    std::transform(a.begin(), a.end(), out.begin(), [&](const QString &id) -> bool {\n'
                                          '        return store.cages().delBecken(id);\n    });\n}\n'),
            'a hand-made tool button with an icon alone': ('icon-buttons', 'pedigree/Bad.cpp',
                                                          'void W::build()\n{\n    auto *add = new QToolButton(this);\n'
                                                          '    add->setIcon(themeIcon("list-add"));\n'
                                                          '    add->setToolTip(tr("Neu"));\n}\n'),
            'a push button made with an icon and an empty text': (
                'icon-buttons', 'documents/Bad.cpp',
                'auto *browse = new QPushButton(themeIcon("document-open", QStyle::SP_DirOpenIcon), QString(), frame);\n'),
            'a member button given an icon in another function': (
                'icon-buttons', 'genetics/Bad.cpp',
                'W::W(QWidget *parent) : QWidget(parent), m_toggle(new QPushButton(this))\n{\n}\n'
                'void W::show(bool all)\n{\n    m_toggle->setIcon(all ? a : b);\n}\n'),
            'a button of a row struct given an icon': ('icon-buttons', 'colors/Bad.cpp',
                                                      'void W::add(Side &side)\n{\n    side.button = new QPushButton;\n'
                                                      '    side.button->setIcon(icon);\n}\n'),
            'rows alternated between two templates': ('hand-alternation', 'reports/Bad.cpp',
                                                      'const HtmlTemplate tinted(tr("<tr bgcolor=#FFF2EC><td>%1</td></tr>"));\n'
                                                      'const HtmlTemplate plain(tr("<tr><td>%1</td></tr>"));\n'
                                                      'html += (i % 2 == 0 ? tinted : plain).fill({name});\n'),
            'row colours chosen by a parity kept in a bool': (
                'hand-alternation', 'reports/Bad.cpp',
                'const bool odd = counter % 2 == 1;\n'
                'html += start.fill({odd ? QStringLiteral("bgcolor=#FAFBCA") : QString(), name});\n'),
            'a template picked from a pair by parity': ('hand-alternation', 'sales/Bad.cpp',
                                                       'static const TextTemplate rows[] = {even, odd};\n'
                                                       'out += rows[row & 1].fill({a});\n'),
            'rows alternated in an if': ('hand-alternation', 'pedigree/Bad.cpp',
                                         'void A::rows()\n{\n    for (int i = 0; i < n; ++i) {\n'
                                         '        if (i % 2)\n            html += QStringLiteral("<tr bgcolor=white>");\n'
                                         '        else\n            html += QStringLiteral("<tr bgcolor=#B7FFC9>");\n'
                                         '    }\n}\n'),
            'painted rows shaded by hand': ('hand-alternation', 'pedigree/Bad.cpp',
                                            'painter.fillRect(r, i % 2 ? QColor(217, 230, 221) : QColor(255, 255, 198));\n'),
            'painted rows shaded every second one': ('hand-alternation', 'documents/Bad.cpp',
                                                     'if (n % 2 == 1)\n    painter.fillRect(caption, QColor(240, 240, 240));\n'),
            'an empty field refused by hand': ('mandatory', 'cashbook/Bad.cpp', 'if (m_menge->text().trimmed().isEmpty()) {\n'
                                               '    MessageBoxes::warning(this, a, b);\n    return;\n}\n'),
            'an empty field read into a variable first': (
                'mandatory', 'calendar/Bad.cpp',
                'bool NZ::check()\n{\n    const QString title = m_title->text();\n    if (title.isEmpty()) {\n'
                '        MessageBoxes::information(this, a, b);\n        return false;\n    }\n    return true;\n}\n'),
            'a trimmed combo text in a variable, refused unbraced': (
                'mandatory', 'sales/Bad.cpp',
                'void V::ok()\n{\n    QString name;\n    name = m_ui->names->currentText().simplified();\n'
                '    if (name.trimmed().isEmpty())\n        return MessageBoxes::warning(this, a, b);\n}\n'),
            'a field given the focus before its refusal': (
                'mandatory', 'others/Bad.cpp',
                'void D::ok()\n{\n    if (m_ui->name->text().trimmed().isEmpty()) {\n        m_ui->name->setFocus();\n'
                '        MessageBoxes::warning(this, a, b);\n        return;\n    }\n}\n'),
            'a box with nothing chosen refused by hand': ('mandatory', 'husbandry/Bad.cpp',
                                                          'void D::ok()\n{\n    if (m_vets->currentIndex() < 0)\n'
                                                          '        return MessageBoxes::information(this, a, b);\n}\n'),
            'a chosen row read into a variable, refused after the focus': (
                'mandatory', 'sales/Bad.cpp',
                'void D::ok()\n{\n    const int buyer = m_ui->buyers->currentIndex();\n    if (buyer == -1) {\n'
                '        m_ui->buyers->setFocus(Qt::OtherFocusReason);\n        MessageBoxes::warning(this, a, b);\n'
                '        return;\n    }\n}\n'),
            'a printer held in an optional': ('printer', 'documents/Bad.cpp',
                                              'class W : public QWidget\n{\n    std::optional<QPrinter> m_printer;\n};\n'
                                              'void W::print() { m_printer.emplace(QPrinter::HighResolution); }\n'),
            'a printer shared': ('printer', 'documents/Bad.cpp',
                                 'auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);\n'),
            'a text printer shared': ('printer', 'calendar/Bad.cpp', 'm_printer = make_shared<TextPrinter>(this);\n'),
            'a preview dialog of a window\'s own': ('printer', 'sales/Bad.cpp',
                                                   'QPrintPreviewDialog preview(&printer, this);\n'),
            'the foundation preview made by a window': ('printer', 'reports/Bad.cpp',
                                                        'auto *dialog = new PreviewDialog(text, printer, this);\n'),
            'a slot asking who called it': ('sender', 'calendar/Bad.cpp',
                                            'const auto *action = qobject_cast<QAction *>(sender());\n'),
            'an operation verb answering a bool': ('operation-result', 'husbandry/VetDeletion.cpp',
                                                   'class VetDeletion\n{\npublic:\n    bool remove(const QString &id);\n};\n'
                                                   'bool VetDeletion::remove(const QString &id)\n{\n'
                                                   '    StoreTransaction transaction(m_store);\n    m_store.delArzt(id);\n'
                                                   '    return transaction.commit().hasValue();\n}\n'),
            'an operation verb in its header answering a key': (
                'operation-result', 'husbandry/CageAdding.h',
                'class CageAdding\n{\npublic:\n    QString add(const BECKEN_ &cage)\n    {\n'
                '        StoreTransaction transaction(m_store);\n        const QString id = m_store.cages().addBecken(cage);\n'
                '        return transaction.commit() ? id : QString();\n    }\n};\n'),
            'main-menu slot doing the work': ('menu-slots', 'app/MausMain.h', BASE['app/MausMain.h'].replace(
                'void paare();', 'void paare();\n    void openLedger();')),
        }
        twins = {'animals/AncestorWalk.h': 'class AncestorWalk\n{\n    int m_rows;\n};\n',
                 'animals/Walk.h': 'namespace walks {\nstruct Row { int n; };\n}\n',
                 'app/MausMainLedger.cpp': 'void MausMain::openLedger()\n{\n    LedgerDlg dialog(this);\n'
                                           '    dialog.exec();\n}\n'}
        for name, (rule, path, text) in cases.items():
            with self.subTest(name):
                faults = self.faults({**twins, path: USES_STORE + text})
                self.assertFailsOn(faults, f'[{rule}:')
                self.assertEqual(len([f for f in faults if f'[{rule}:' in f]), len(faults), faults)

    def test_look_alikes_pass(self):
        cases = {
            'texts in comments': ('app/Fine.cpp', '// new QPushButton(tr("&Abbrechen"))\n/* setOverrideCursor()\n'
                                                  'QMessageBox::warning "j" */\n'),
            'a button of the dialog\'s own': ('app/Fine.cpp', 'auto *b = new QPushButton(tr("&Springe zu..."));\n'
                                                              'row->addButton(tr("Übernehmen"));\n'),
            'the icon of a message request': ('app/Fine.cpp', 'request.icon = QMessageBox::Warning;\n'),
            'reading the cursor': ('app/Fine.cpp', 'if (QApplication::overrideCursor()) WaitCursor::endLatest();\n'),
            'a j inside a longer text': ('app/Fine.cpp', 'tr("ja"); QStringLiteral("j%1");\n'),
            'a function returning a slot': ('app/Fine.h', 'using Door = std::function<void()>;\n'
                                                          'class D { public: static Door &door(); };\n'),
            'a std::function member or parameter': ('app/Fine.h', 'class F { void set(std::function<void()> f);\n'
                                                                  '    std::function<void()> m_f; };\n'),
            'a static of another type': ('app/Fine.cpp', 'int count() { static int n = 0; return ++n; }\n'),
            'helper classes in anonymous namespaces': ('app/Fine.cpp', 'namespace {\nstruct Texts {};\n}\n'),
            'nested classes of different classes': ('app/Fine.h', 'class A\n{\n    struct Entry {};\n};\n'),
            'enum classes': ('app/Fine.h', 'enum class Side { Left, Right };\n'),
            'forward declarations': ('app/Fine.h', 'class Texts;\nstruct Entry;\n'),
            'a printer handed in': ('sales/Fine.cpp', 'void P::paint(TextPrinter &printer, QPrinter *device);\n'
                                                      'std::unique_ptr<TextPrinter> printer = PrintedReport::make();\n'),
            'a write checked by its result': ('husbandry/Fine.cpp', 'void V::del()\n{\n    if (!store.delArzt(id))\n'
                                                                    '        return;\n    close();\n}\n'
                                                                    'QString V::add() { return store.addArzt(vet); }\n'),
            'a write under a write check': ('husbandry/Fine.cpp', 'void V::del()\n{\n    const WriteCheck check(store);\n'
                                                                  '    store.delArzt(id);\n}\n'),
            'a group write under a write check': ('others/Fine.cpp', 'void V::del()\n{\n    const WriteCheck check(store);\n'
                                                                  '    store.cages().delBecken(id);\n}\n'),
            'a group read': ('others/Fine.cpp', 'QString V::name() { return store.cages().getBeckenName(id); }\n'),
            'a read or a non-writing member': ('husbandry/Fine.cpp', 'void V::show()\n{\n    store.getArzt(id);\n'
                                                                     '    store.setReporter(this);\n    m_list->addArzt(name);\n'
                                                                     '    for (const QString &n : names)\n'
                                                                     '        m_list->addArzt(n);\n}\n'),
            'a new row or a changed one': ('husbandry/Fine.cpp',
                                           'void ArztDlg::save()\n{\n    const WriteCheck check(store);\n'
                                           '    if (m_id.isEmpty()) {\n        store.addArzt(vet);\n    } else if (m_old) {\n'
                                           '        store.foreign().modArzt(vet);\n    } else {\n'
                                           '        store.delArzt(m_id);\n    }\n    if (check.ok())\n        accept();\n}\n'),
            'a write after a branch that returned': ('husbandry/Fine.cpp',
                                                     'void V::reserve()\n{\n    const WriteCheck check(store);\n'
                                                     '    if (reserved) {\n        store.foreign().modArzt(a);\n'
                                                     '        return;\n    }\n    store.foreign().modArzt(b);\n}\n'),
            'a write in a nested branch that returns': ('husbandry/Fine.cpp',
                                                        'void V::loadPix()\n{\n    const WriteCheck check(store);\n'
                                                        '    if (!m_path.isEmpty()) {\n        const int a = ask();\n'
                                                        '        if (a == 1) {\n            store.delArzt(m_id);\n'
                                                        '            return;\n        }\n        if (a != 0)\n'
                                                        '            return;\n    }\n    while (busy())\n        wait();\n'
                                                        '    store.foreign().modArzt(vet);\n}\n'),
            'single writes in functions of their own': ('husbandry/Fine.cpp',
                                                        'V::V(QWidget *parent) : QDialog(parent), m_rows{1, 2}\n{\n}\n'
                                                        'void V::a()\n{\n    const WriteCheck check(store);\n'
                                                        '    store.delArzt(m_a);\n}\n'
                                                        'void V::b()\n{\n    const WriteCheck check(store);\n'
                                                        '    store.delArzt(m_b);\n}\n'),
            'an operation class writing many rows in its transaction': (
                'husbandry/ArztDeletion.cpp',
                'ArztDeletion::ArztDeletion(ObjectDataStore &store) : m_store(store)\n{\n}\n'
                'Result<void> ArztDeletion::remove(const QStringList &ids)\n{\n    StoreTransaction transaction(m_store);\n'
                '    for (const QString &id : ids)\n        m_store.delArzt(id);\n'
                '    m_store.cages().delBecken(m_cage);\n    return transaction.commit();\n}\n'),
            'an operation class written in its header': (
                'husbandry/CageClearing.h',
                'class CageClearing\n{\npublic:\n    explicit CageClearing(ObjectDataStore &store, QString cage);\n'
                '    Result<void> clear(const QStringList &ids)\n    {\n        StoreTransaction transaction(m_store);\n'
                '        for (const QString &id : ids)\n            m_store.cages().delBecken(id);\n'
                '        return transaction.commit();\n    }\n};\n'),
            'an empty cell, not a field': ('breeding/Fine.cpp', 'if (m_model->item(row, 2)->text().isEmpty()) {\n'
                                                                '    MessageBoxes::information(this, a, b);\n}\n'),
            'a field read into a variable and refused through MandatoryFields': (
                'calendar/Fine.cpp',
                'bool NZ::check()\n{\n    const QString title = m_title->text();\n    MandatoryFields required(this);\n'
                '    required.require(m_title, refusal);\n    if (!required.confirm())\n        return false;\n'
                '    if (title.isEmpty() || taken(title))\n        MessageBoxes::information(this, a, b);\n'
                '    return true;\n}\n'),
            'a variable read elsewhere, found empty in another function': (
                'calendar/Fine.cpp',
                'void A::read()\n{\n    const QString name = m_edit->text();\n    use(name);\n}\n'
                'void A::check()\n{\n    if (name.isEmpty())\n        MessageBoxes::information(this, a, b);\n}\n'),
            'a variable found empty without a message': (
                'calendar/Fine.cpp',
                'void A::save()\n{\n    const QString name = m_edit->text().trimmed();\n    if (name.isEmpty())\n'
                '        return;\n    store(name);\n}\n'),
            'a box\'s row tested without a refusal, a refusal through MandatoryFields and the focus after it': (
                'husbandry/Fine.cpp',
                'QString D::vet() const\n{\n    if (m_vets->currentIndex() < 0 || m_vets->currentData().toBool())\n'
                '        return QString();\n    return m_vets->currentText();\n}\n'
                'void D::ok()\n{\n    if (m_tabs->currentIndex() < 0)\n        return;\n'
                '    if (!m_required->confirm()) {\n        m_name->setFocus();\n        return;\n    }\n'
                '    if (m_list->currentIndex() < 2)\n        MessageBoxes::information(this, a, b);\n}\n'),
            'a printer chosen, not held': ('documents/Fine.cpp',
                                           'std::optional<QPrinter *> chosen;\nstd::array<PreviewDialog *, 2> shown{};\n'
                                           'std::optional<QPrinter::PageSize> size;\n'),
            'a printer shared by foundation, handed to a window': (
                'sales/Fine.cpp', 'void P::paint(std::shared_ptr<QPrinter> printer, PreviewDialog *shown);\n'
                                  'auto dialog = PrintedReport::preview(this, html);\n'),
            'a member named sender': ('app/Fine.cpp', 'const QString from = message.sender;\n'),
            'a class opening a transaction, whatever its constructor takes': (
                'breeding/Fine.cpp',
                'class Saver\n{\npublic:\n    Saver(QWidget *parent, ObjectDataStore &store);\n'
                '    Result<void> save()\n    {\n        StoreTransaction transaction(m_store);\n        m_store.delArzt(a);\n'
                '        m_store.delArzt(b);\n        return transaction.commit();\n    }\n};\n'),
            'a group member named like a write but not marked': ('others/Fine.cpp',
                                                                 'void V::reload()\n{\n    for (int i = 0; i < 2; ++i)\n'
                                                                 '        store.cages().clearNames();\n}\n'),
            'a write\'s name on another type': ('cashbook/Fine.cpp',
                                                'void K::paint(DesignStore &store)\n{\n    for (const auto &b : m_rows)\n'
                                                '        m_chart->increaseBestand(b);\n    store.delArzt(a);\n'
                                                '    store.delArzt(b);\n}\n'),
            'a read in an algorithm': ('others/Fine.cpp',
                                       'void V::sort()\n{\n    std::sort(m_ids.begin(), m_ids.end(), [&](const QString &a, '
                                       'const QString &b) {\n        return store.cages().getBeckenName(a) < b;\n    });\n'
                                       '    const WriteCheck check(store);\n    store.cages().delBecken(m_ids.first());\n}\n'),
            'a lambda called once, not by an algorithm': ('others/Fine.cpp',
                                                          'void V::drop()\n{\n    const WriteCheck check(store);\n'
                                                          '    const auto drop = [&] { store.cages().delBecken(m_id); };\n'
                                                          '    std::sort(m_ids.begin(), m_ids.end());\n    drop();\n}\n'),
            'buttons with a text, from IconButton or re-iconed': (
                'pedigree/Fine.cpp',
                'void W::build()\n{\n    auto *print = new QPushButton(themeIcon("document-print"), tr("&Drucken"), this);\n'
                '    auto *more = new QToolButton(this);\n    more->setIcon(icon);\n    more->setText(tr("Mehr"));\n'
                '    m_view = IconButton::tool(this, viewIcon(false), 16, tr("Ansicht"));\n'
                '    m_view->setIcon(viewIcon(true));\n    m_action->setIcon(icon);\n    item->setIcon(icon);\n'
                '    auto *ok = new QPushButton(tr("OK"), this);\n}\n'),
            'a parity that chooses no row template': (
                'pedigree/Fine.cpp',
                'const HtmlTemplate row(tr("<tr><td>%1</td></tr>"));\n'
                'painter.fillRect(r, shades.next());\n'
                'widths.append(percent(column % 2 ? 1 : 24));\nm_grid->addWidget(frame, position / 2, position % 2);\n'
                'const bool even = i % 2 == 0;\nname = even ? tr("Jessy") : tr("Tassilo");\n'
                'if (n % 2 == 1)\n    painter.fillRect(caption, shade);\nhtml += rows.next({name});\n'
                'html += first ? row.fill({a}) : QString();\n'),
            'a small class beside a big one': ('breeding/Small.cpp', lines(100, 'Small')),
        }
        others = {'breeding/Fine.cpp': 'namespace {\nstruct Texts { int n; };\n}\n',
                  'husbandry/ArztDeletion.h': 'class ArztDeletion\n{\npublic:\n'
                                              '    explicit ArztDeletion(ObjectDataStore &store);\n};\n',
                  'breeding/Fine.h': 'class B\n{\n    struct Entry {};\n};\nenum class Side { Up };\nclass Entry;\n'}
        for name, (path, text) in cases.items():
            with self.subTest(name):
                self.assertEqual(self.faults({**others, path: USES_STORE + text}), [])

    def test_exceptions_silence_their_finding_and_must_stay_needed(self):
        bad = {'breeding/Bad.cpp': 'QApplication::setOverrideCursor(Qt::WaitCursor);\n'}
        self.assertEqual(self.faults(bad, 'cursor breeding/Bad.cpp  # on its way out\n'), [])
        self.assertFailsOn(self.faults({}, 'cursor breeding/Bad.cpp\n'), 'exceptions.txt:1', 'no longer needed')
        self.assertFailsOn(self.faults({}, 'menu-slots paare\n'), 'no longer needed')
        self.assertFailsOn(self.faults(bad, 'cursors breeding/Bad.cpp\n'), 'no rule "cursors"')
        self.assertFailsOn(self.faults(bad, 'buttons breeding/Bad.cpp\n'), 'breeding/Bad.cpp:1', '[cursor:')

    def test_function_bodies_are_found_with_their_names(self):
        text = ('namespace quiek {\nnamespace {\nint helper(int n) { return n; }\n}\n'
                'Dlg::Dlg(QWidget *parent, const Rows &rows)\n    : Base(parent, {rows.a, {1, 2}}), m_list{3}\n{\n'
                '    connect(a, b, [this] { m_list = {}; });\n}\n'
                'QByteArray header(int n, const QByteArray &reserved = {})\n{\n    return reserved;\n}\n'
                'auto Dlg::rows() const -> QList<Row>\n{\n    if (m_x) {\n        return {};\n    }\n    return m_rows;\n}\n'
                'const auto sorted = [](const Row &a, const Row &b) { return a.n < b.n; };\n'
                'class Panel : public QWidget\n{\n    Q_OBJECT\npublic:\n    int size() const override { return 3; }\n'
                '    struct Entry { int n = 0; };\n    bool operator==(const Panel &other) const { return true; }\n};\n'
                'static const QList<int> Widths = {1, 2};\n}\n')
        write(self.root, {'src/app/Unit.cpp': text})
        source = check_house_rules.Source(os.path.join(self.root, 'src'), os.path.join(self.root, 'src/app/Unit.cpp'))
        found = [(f.name, source.line_of(f.head)) for f in check_house_rules.functions(source)]
        self.assertEqual(found, [('helper', 3), ('Dlg::Dlg', 5), ('header', 10), ('Dlg::rows', 14), ('sorted', 21),
                                 ('Panel::size', 26), ('Panel::operator==', 28)])

    def test_store_writes_are_found_through_what_the_receiver_is(self):
        """A write is a marked member called on the store or a group, however the receiver is reached."""
        header = 'others/Pane.h'
        cases = {
            'a group held as a member reference': (
                'class Pane : public QWidget\n{\n    StoreCages &m_cages;\n};\n',
                'void Pane::drop()\n{\n    const WriteCheck check(m_store);\n    m_cages.delBecken(a);\n'
                '    m_cages.delBecken(b);\n}\n', 'up to 2 store writes'),
            'the store held by a pointer': (
                'class Pane : public QWidget\n{\n    ObjectDataStore *m_db = nullptr;\n};\n',
                'void Pane::drop()\n{\n    const WriteCheck check(*m_db);\n    for (const QString &id : m_ids)\n'
                '        m_db->cages().delBecken(id);\n}\n', 'writes in a loop'),
            'the store dereferenced': (
                'class Pane : public QWidget\n{\n    ObjectDataStore *m_db = nullptr;\n};\n',
                'void Pane::drop()\n{\n    (*m_db).cages().delBecken(a);\n}\n', 'unchecked'),
            'a group bound to an auto reference': (
                'class Pane : public QWidget\n{\n};\n',
                'void Pane::drop(ObjectDataStore &db)\n{\n    auto &cages = db.cages();\n'
                '    const WriteCheck check(db);\n    while (more())\n        cages.delBecken(next());\n}\n',
                'writes in a loop'),
            'a group bound to an auto pointer': (
                'class Pane : public QWidget\n{\n    ObjectDataStore *m_db = nullptr;\n};\n',
                'void Pane::drop()\n{\n    auto *cages = &m_db->cages();\n    const WriteCheck check(*m_db);\n'
                '    cages->delBecken(a);\n    cages->delBecken(b);\n}\n', 'up to 2 store writes'),
            'the store from a member function': (
                'class Pane : public QWidget\n{\n    ObjectDataStore &store() const;\n};\n',
                'void Pane::drop()\n{\n    const WriteCheck check(store());\n    store().cages().delBecken(a);\n'
                '    store().foreign().delFremdtier(b);\n}\n', 'up to 2 store writes'),
            'the store from the global': (
                'class Pane : public QWidget\n{\n};\n',
                'void Pane::drop()\n{\n    for (const QString &id : m_ids)\n'
                '        ObjectDataStore::instance().foreign().delFremdtier(id);\n}\n', 'writes in a loop'),
        }
        for name, (declared, text, words) in cases.items():
            with self.subTest(name):
                faults = self.faults({header: declared, 'others/Pane.cpp': '#include "Pane.h"\n' + text})
                self.assertFailsOn(faults, 'others/Pane.cpp:', words, '[store-write:')
                self.assertEqual(len(faults), 1, faults)
        shadowed = 'void Pane::paint(DesignStore &m_cages)\n{\n    m_cages.delBecken(a);\n    m_cages.delBecken(b);\n}\n'
        self.assertEqual(self.faults({header: cases['a group held as a member reference'][0],
                                      'others/Pane.cpp': '#include "Pane.h"\n' + shadowed}), [])

    def test_a_write_is_marked_on_a_member_that_may_change(self):
        marked = {'datastore/StoreCages.h': BASE['datastore/StoreCages.h'].replace(
            'QString getBeckenName(const QString &id);', 'STORE_WRITE QString getBeckenName(const QString &id) const;')}
        self.assertFailsOn(self.faults(marked), 'datastore/StoreCages.h:5: StoreCages::getBeckenName is const',
                           '[store-write:')
        unmarked = {'datastore/StoreCages.h': BASE['datastore/StoreCages.h'].replace('STORE_WRITE ', ''),
                    'others/Fine.cpp': USES_STORE + 'void V::drop()\n{\n    store.cages().delBecken(a);\n'
                                                    '    store.cages().delBecken(b);\n}\n'}
        self.assertEqual(self.faults(unmarked), [])

    def test_store_write_exceptions_name_file_and_function(self):
        bad = {'others/Bad.cpp': USES_STORE + 'void V::one() { ObjectDataStore::instance().delArzt(a); }\n'
                                 'void V::two()\n{\n    const WriteCheck check;\n    store.delArzt(a);\n'
                                 '    store.delArzt(b);\n}\n'}
        faults = self.faults(bad)
        self.assertFailsOn(faults, 'others/Bad.cpp:2: V::one', 'unchecked')
        self.assertFailsOn(faults, 'others/Bad.cpp:3: V::two', 'up to 2 store writes')
        self.assertEqual(self.faults(bad, 'store-write others/Bad.cpp:V::one  # a note\n'
                                          'store-write others/Bad.cpp:V::two  # a note\n'), [])

    def test_store_instance_calls_only_become_fewer(self):
        two = 'void A::a()\n{\n    ObjectDataStore::instance().getArzt(a);\n    ObjectDataStore::instance().getArzt(b);\n}\n'
        one = 'void A::a() { ObjectDataStore::instance().getArzt(a); }\n'
        at_home = {'foundation/Fine.cpp': one, 'datastore/internal/Fine.cpp': one, 'xbase/Fine.cpp': one,
                   'others/Said.cpp': '// ObjectDataStore::instance()\nconst char *t = "ObjectDataStore::instance()";\n'}
        self.assertEqual(self.faults({**at_home, 'others/A.cpp': two}, calls='others/A.cpp 2\n'), [])
        cases = {
            'a new file calling it': ({'others/B.cpp': one}, 'others/A.cpp 2\n', 'others/B.cpp: 1 call(s), not in'),
            'a file calling it more often': ({'others/A.cpp': two + one}, 'others/A.cpp 2\n',
                                             'others/A.cpp: 3 call(s), store_instance_calls.txt:1 allows 2'),
            'a file calling it less often than listed': ({'others/A.cpp': one}, '# calls\nothers/A.cpp 2\n',
                                                         'store_instance_calls.txt:2: "others/A.cpp 2"', 'lower it to 1'),
            'a listed file that no longer calls it': ({'others/A.cpp': ''}, 'others/A.cpp 2\n', 'remove the line'),
        }
        for name, (files, calls, *words) in cases.items():
            with self.subTest(name):
                faults = self.faults({**at_home, 'others/A.cpp': two, **files}, calls=calls)
                self.assertFailsOn(faults, *words, '[store-instance:')
                self.assertEqual(len(faults), 1, faults)

    def test_fault_names_file_and_line(self):
        faults = self.faults({'others/Bad.cpp': 'void f()\n{\n\n    QApplication::setOverrideCursor(c);\n}\n'})
        self.assertFailsOn(faults, 'others/Bad.cpp:4:')

    @unittest.skipUnless(shutil.which('c++') and shutil.which('ar') and shutil.which('nm'), 'no compiler')
    def test_built_libraries_with_one_class_name_fail(self):
        """Two libraries each with members of a class "Twin"; a third only using a class inline passes."""
        build = os.path.join(self.root, 'build')
        units = {
            'animals': 'struct Twin { Twin(); virtual ~Twin(); int n = 0; };\nTwin::Twin() {}\nTwin::~Twin() {}\n'
                       'struct Shown { int rows() const { return 3; } };\nint uses(const Shown &s) { return s.rows(); }\n',
            'pedigree': 'struct Twin { explicit Twin(int); int walk(); int n; };\nTwin::Twin(int m) : n(m) {}\n'
                        'int Twin::walk() { return n; }\n',
            'breeding': 'struct Shown { int rows() const { return 3; } };\nint more(const Shown &s) { return s.rows(); }\n'
                        'namespace { struct Local { ~Local(); }; Local::~Local() {} Local l; }\n',
        }
        for lib, code in units.items():
            folder = os.path.join(build, 'src', lib)
            write(folder, {'unit.cpp': code})
            obj = os.path.join(folder, 'unit.o')
            subprocess.run(['c++', '-c', '-O1', os.path.join(folder, 'unit.cpp'), '-o', obj], check=True)
            subprocess.run(['ar', 'rcs', os.path.join(folder, f'lib{lib}.a'), obj], check=True)
        owners = check_house_rules.binary_class_owners(build)
        self.assertEqual(sorted(owners['Twin']), ['libanimals.a', 'libpedigree.a'])
        self.assertNotIn('Shown', owners)
        self.assertFalse(any('Local' in name for name in owners), owners)
        self.assertFailsOn(self.faults({}, build=build), 'class "Twin" has members in 2 libraries', '[class-name:')

    def test_exit_code(self):
        src = os.path.join(self.root, 'src')
        write(src, {**BASE, 'app/Bad.cpp': 'QMessageBox::about(this, a, b);\n'})
        write(self.root, {'none.txt': ''})
        none = os.path.join(self.root, 'none.txt')
        rules = self.rules('')
        with contextlib.redirect_stdout(io.StringIO()) as printed:
            self.assertEqual(check_house_rules.main(['x', src, rules, none]), 1)
            os.remove(os.path.join(src, 'app/Bad.cpp'))
            self.assertEqual(check_house_rules.main(['x', src, rules, none]), 0)
        self.assertIn('app/Bad.cpp:1: "QMessageBox"', printed.getvalue())


if __name__ == '__main__':
    unittest.main()
