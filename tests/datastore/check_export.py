#!/usr/bin/python3
"""Checks a whole-database export file on its own terms, and against the
tables it was made from when their folder is given.

    check_export.py FILE [DATA_FOLDER]

The file is a 4-byte big-endian length followed by a zlib stream of
Windows-1252 text. Prints what is wrong and exits 1, or exits 0.
"""
import re
import struct
import sys
import zlib

SEP = '\u00a7*\u00a7'

# tag, table, ID order, n kind, values ('=' joined or derived, '-' the ID without its prefix letter)
J = '='
SECTIONS = [
    ('INFO', 'inforp', False, None, ['EINS', 'ZWEI']),
    ('STAMM', 'basis', True, 'lead', ['ID', 'NAME', 'LINIE', 'SEX', 'BIRTH', 'HERKUNFT', 'SPECIES', 'PIX',
                                      'STATUS', 'BECKEN', J, 'COLOR', 'CODE', J, J, 'WID', J]),
    ('COLOR', 'colbas', True, None, ['ID', 'RASSE', 'FARBE', 'ZEICHNUNG', 'RCODE', 'FCODE', 'ZCODE', J]),
    ('HERK', 'origin', True, 'lead', ['ID', 'BEZ', 'ANREDE', 'VORNAME', 'NACHNAME', 'STRASSE', 'ORT', 'PLZ',
                                      'CLAN', 'TELP', 'TELD', 'FAX', J, J, 'BEM']),
    ('HERKTIER', 'originanim', False, None, ['ID', 'T_ID', 'GOT', 'EURO', 'BEM']),
    ('EXTRA', 'addadd', True, 'lead', ['ID', 'BEZ', 'ANREDE', 'VORNAME', 'NACHNAME', 'STRASSE', 'ORT', 'PLZ',
                                       'TELP', 'TELD', 'FAX', 'MAIL', 'HTTP', 'BEM']),
    ('ABN', 'export', True, 'lead', ['ID', 'BEZ', 'ANREDE', 'VORNAME', 'NACHNAME', 'STRASSE', 'ORT', 'PLZ',
                                     'TELP', 'TELD', 'FAX', J, J, 'BEM']),
    ('ABGABE', 'staab', True, None, ['ID', 'IDAB', 'ABAM', 'PREIS', 'BEM']),
    ('TOD', 'stato', True, None, ['ID', 'WANN', 'WARUM']),
    ('ZUCHT', 'stazu', False, None, ['MID', 'WID', 'SEIT', 'WURF', 'BEMID', 'ZUS', 'TRENN', 'A1', 'A2']),
    ('WURF', 'litter', True, 'lead', ['ID', 'MID', 'PID', 'DATE', J, J, J, 'ART']),
    ('WTIER', 'litanim', False, None, ['TID', 'WID', 'NAME', 'SEX', 'GEB', 'SID', 'ART', 'TODAM', 'URSACHE',
                                       'ABAM', 'ABNEHMER', 'EX3', 'COLOR_ADD', 'CODE', 'EX2', 'EX1', J, J, J,
                                       'BEM', J]),
    ('WCOLOR', 'litcolbas', False, None, ['ID', 'RASSE', 'FARBE', 'ZEICHNUNG', 'RCODE', 'FCODE', 'ZCODE']),
    ('BAUM', 'geneal1', False, None, ['ID', 'M', 'V']),
    ('FREMD', 'genealani', False, 'u', ['-', 'NAME', 'SEX', 'GEB', 'COLOR', 'CLAN', 'CODE', 'MID', 'PID',
                                        J, J, J, J]),
    ('FCOLOR', 'frecolbas', False, None, ['ID', 'RASSE', 'FARBE', 'ZEICHNUNG', 'RCODE', 'FCODE', 'ZCODE']),
    ('NOT', 'notani', False, 'g', ['-', 'NAME', 'SEX', 'GEB', 'COLOR', 'CLAN', 'CODE', 'MID', 'PID',
                                   J, J, J, J, J, J, J, J, J, J, 'ART']),
    ('NCOLOR', 'notcolbas', False, None, ['ID', 'RASSE', 'FARBE', 'ZEICHNUNG', 'RCODE', 'FCODE', 'ZCODE']),
    ('BECKEN', 'container', False, 'lead', ['ID', 'BEZ', 'BIG', 'MENGE', 'CLEAN', 'CYCLUS', 'NEXTCLEAN']),
    ('TROPHY', 'shf', False, 'lead', ['ID', 'TID', 'VERORT', 'DATE', 'VERAN', 'PLATZ', 'AUSZ', 'JUROREN',
                                      'KOMMENT']),
    ('FWF', 'fwf', False, 'F', ['-', 'COUNT', 'DATE']),
    ('DTW', 'dtw', False, None, ['ID', 'PRIO', 'KAT', 'DATE', 'TIME', 'DID', 'KURZ', 'BEM']),
    ('NOTIZ', 'notz', False, 'lead', ['ID', 'BOOK', 'CHAPTER', 'DATE', 'SMALL', 'BEM']),
    ('ZUGRU', 'zgf', False, 'lead', ['ID', 'BEZ', 'FELL', 'COLOR', 'BEM']),
    ('BACK', 'backrev', False, 'lead', ['ID', 'TID', 'ZAM', 'ZPREIS', 'AM', 'PREIS', 'AN', 'BEM']),
    ('DIARY', 'diai', False, 'lead', ['ID', 'TG', 'BEZ', 'DATE', 'DESC']),
    ('PHOTO', 'npho', False, None, ['ID', 'P1', 'P2', 'P3', 'T1', 'T2', 'T3', 'COL']),
    ('KRANK', 'ill', False, None, ['ID', 'TID', 'AZID', 'DATE', 'BEM', 'MED']),
    ('DKRANK', 'idau', False, None, ['KID', 'DAUER', 'TID', 'DOS', 'OK', 'ARZN', 'END']),
    ('NACHFRAGE', 'will', False, 'lead', ['ID', 'COLOR', 'SEX', 'DATE', 'ABN', 'CODE', 'VOM', 'STATUS']),
    ('ABGEB', 'have', False, None, ['TID', 'RES', 'BEM', 'TERMIN', 'ABN', 'ART']),
    ('ARTIKEL', 'artman', False, 'lead', ['ID', 'BEZ', 'MENGE', 'SUFFIX', 'PREIS', 'NACH', 'MINDEST', 'HAENDLER',
                                          'DESC', 'X2', 'KAT']),
    ('BESTAND', 'bestman', False, None, ['ID', 'MENGE', 'SUFFIX', 'WERT', 'NACH', 'X1', 'X2', 'DESC']),
    ('EINNA', 'einbu', False, 'lead', ['ID', 'VERBRAUCH', 'KUNDE', 'MENGE', 'SUFFIX', 'PREIS', 'POSID', 'DATUM',
                                       'KORR', 'DESC', 'X3']),
    ('AUSGABE', 'ausbu', False, 'lead', ['ID', 'HANDLER', 'MENGE', 'SUFFIX', 'PREIS', 'POSID', 'DATUM', 'KORR',
                                         'DESC', 'X3']),
    ('JUWA', 'juwa', False, None, ['ID', 'DATES']),
    ('JUWATI', 'juwati', False, None, ['ID', 'TID', 'WID', 'GRAMM', 'DATE']),
    ('WAA', 'waa', False, 'lead', ['ID', 'TID', 'GRAMM', 'DATE', 'GRUND']),
]
NO_LAST_SEPARATOR = {'INFO', 'STAMM'}

problems = []


def fail(text):
    problems.append(text)


def reduced(text):
    return ' '.join(text.split())


def unpack(path):
    data = open(path, 'rb').read()
    if len(data) < 4:
        sys.exit('file too short')
    length = struct.unpack('>I', data[:4])[0]
    raw = zlib.decompress(data[4:])
    if len(raw) != length:
        fail('length prefix %d, text %d bytes' % (length, len(raw)))
    if b'\r' in raw:
        fail('a carriage return in the text')
    return raw.decode('cp1252')


def parse(text):
    """Returns {tag: (n, count, [values of each record])} in file order."""
    if not text.startswith('<quibu_db>\n'):
        fail('no start tag')
    if not text.endswith('</quibu_db>') or text.endswith('\n</quibu_db>\n'):
        fail('no end tag at the very end')
    body = text[len('<quibu_db>\n'):-len('</quibu_db>')]
    lines = body.split('\n')
    if lines[-1] != '':
        fail('the last line before the end tag has no line feed')
    lines = lines[:-1]
    sections = []
    header = re.compile(r'^<<<([A-Z]+)>#(\d+)#\$(\d+)\$$')
    for line in lines:
        m = header.match(line)
        if m:
            sections.append([m.group(1), int(m.group(2)), int(m.group(3)), []])
        elif line.startswith('<g>') and sections:
            sections[-1][3].append(line[3:])
        else:
            fail('stray line: %r' % line[:60])
    tags = [s[0] for s in sections]
    expected = [s[0] for s in SECTIONS]
    if tags != expected:
        fail('sections %s, expected %s' % (tags, expected))
    result = {}
    for (tag, n, count, records), expected in zip(sections, SECTIONS):
        if count != len(records):
            fail('%s: header count %d, %d record lines' % (tag, count, len(records)))
        values = []
        for record in records:
            if tag in NO_LAST_SEPARATOR:
                parts = record.split(SEP)
            else:
                if not record.endswith(SEP):
                    fail('%s: record without a closing separator: %r' % (tag, record[:60]))
                parts = record.split(SEP)[:-1]
            if len(parts) != len(expected[4]):
                fail('%s: %d values, expected %d: %r' % (tag, len(parts), len(expected[4]), record[:80]))
            values.append(parts)
        result[tag] = (n, count, values)
    return result


def leading_number(text):
    m = re.match(r'\s*(\d+)', text)
    return int(m.group(1)) if m else 0


def after_prefix(text, letter):
    text = reduced(text)
    if text.startswith(letter):
        text = text[1:]
    return int(text) if re.fullmatch(r'\d+', text) else 0


def compare_with_tables(parsed, folder):
    from dbfread import DBF, FieldParser

    class Parser(FieldParser):
        def parseD(self, field, data):  # the eight stored digits, as the file carries them
            return data.decode('latin-1')

    for tag, table, id_order, highest, columns in SECTIONS:
        n, count, values = parsed[tag]
        rows = list(DBF('%s/%s.dbf' % (folder, table), encoding='latin-1', parserclass=Parser,
                        char_decode_errors='strict'))
        if count != len(rows):
            fail('%s: %d records, %s.dbf has %d active rows' % (tag, count, table, len(rows)))
        if highest == 'lead':
            expected_n = max([leading_number(r['ID']) for r in rows] + [0])
        elif highest:
            expected_n = max([after_prefix(r['ID'], highest) for r in rows] + [0])
        else:
            expected_n = 0
        if n != expected_n:
            fail('%s: n is %d, expected %d' % (tag, n, expected_n))

        def own(row_values):
            return tuple(v for v, c in zip(row_values, columns) if c != J)

        from_file = sorted(own(v) for v in values)
        from_table = []
        for r in rows:
            record = []
            for c in columns:
                if c == J:
                    continue
                if c == '-':
                    record.append(after_prefix_text(r['ID'], highest))
                else:
                    record.append(reduced(r[c] or ''))
            from_table.append(tuple(record))
        if from_file != sorted(from_table):
            fail('%s: values differ from %s.dbf:\n  file  %s\n  table %s' % (tag, table, from_file[:3],
                                                                           sorted(from_table)[:3]))
        if id_order:
            ids = [v[0] for v in values]
            width = max([len(i) for i in ids] + [1])
            if ids != sorted(ids, key=lambda i: i.ljust(width)):
                fail('%s: records not in ID order: %s' % (tag, ids[:10]))


def after_prefix_text(text, letter):
    text = reduced(text)
    return text[1:] if text.startswith(letter) else text


def main():
    text = unpack(sys.argv[1])
    parsed = parse(text)
    if len(sys.argv) > 2 and not problems:
        compare_with_tables(parsed, sys.argv[2])
    for p in problems:
        print(p)
    sys.exit(1 if problems else 0)


main()
