#!/usr/bin/env python3
"""The catalogue checker must reject the mistakes that make the tool misread a shipped catalogue.

A checker that passes everything would let the shipped files rot unnoticed, so each case below is one
broken line in an otherwise clean file, with the fault the checker has to name.
"""

import os
import runpy
import sys
import tempfile
import types
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKER = os.path.join(HERE, '..', '..', 'tools', 'check-catalogues.py')
# The checker is a script (its name has a hyphen): its functions are taken from a run of the file.
checker = types.SimpleNamespace(**runpy.run_path(CHECKER))


def item(name, number):
    return 'I=' + name.ljust(50) + number


CLEAN_ITEMS = ['/ items', 'G=Weapons', 'C=Swords', 'S=Swords', item('Katana', '13FF'), '']
CLEAN_LOCATIONS = ['/ places', 'C=Towns', 'S=Mainland', 'L=Cove,2237  1214  0',
                   'L=Trinsic Moongate,1828  2948  -20']
CLEAN_NPCS = ['/ npcs', 'C=Animals', 'N=orc', 'N=Rabbit']
NPCDESC = 'NpcTemplate orc\n{\n  Name an orc\n}\nNPCTEMPLATE   Rabbit\n{\n}\n'


class CatalogueFiles(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def write(self, name, lines, end='\n'):
        path = os.path.join(self.dir.name, name)
        with open(path, 'wb') as f:
            f.write(end.join(lines).encode('latin-1') + end.encode())
        return path

    def faults(self, check, name, lines, *extra, end='\n'):
        report = checker.Report()
        counts = check(self.write(name, lines, end), report, *extra)
        return counts, report.faults

    def assert_fault(self, faults, fragment):
        self.assertTrue(any(fragment in f for f in faults), f'no fault "{fragment}" in {faults}')


class CleanFilesPass(CatalogueFiles):
    def test_clean_files_have_no_fault_and_are_counted(self):
        counts, faults = self.faults(checker.check_items, 'items.txt', CLEAN_ITEMS)
        self.assertEqual(faults, [])
        self.assertEqual(counts, dict(groups=1, categories=1, subcategories=1, items=1))

        counts, faults = self.faults(checker.check_locations, 'location.txt', CLEAN_LOCATIONS)
        self.assertEqual(faults, [])
        self.assertEqual(counts['locations'], 2)

        npcdesc = self.write('npcdesc.cfg', [NPCDESC])
        counts, faults = self.faults(checker.check_npcs, 'npcs.txt', CLEAN_NPCS, npcdesc)
        self.assertEqual(faults, [])
        self.assertEqual(counts, dict(categories=1, npcs=2, templates=2))

    def test_location_fields_are_cut_from_the_first_comma(self):
        f = checker.location_fields('Market,512   768   5')
        self.assertEqual((f['name'], f['x'], f['y'], f['z']), ('Market', '512', '768', '5'))
        f = checker.location_fields('512   768   5')
        self.assertEqual((f['name'], f['x'], f['y'], f['z']), ('', '512', '768', '5'))

    def test_platform_integer_conversion(self):
        for text, value in [('+5', 5), ('07', 7), ('$1F', 31), ('-5', -5), ('', None), ('1 2', None),
                            ('0x10', None)]:
            with self.subTest(text=text):
                self.assertEqual(checker.platform_int(text), value)


class BrokenItemsAreCaught(CatalogueFiles):
    CASES = [
        ('name one column too long', item('Katana', ' 13FF'), 'padded to 50 columns'),
        ('number after one blank', 'I=Dagger 0F51', 'padded to 50 columns'),
        ('lower-case hex', item('Katana', '13ff'), 'not 4 upper-case hex digits'),
        ('three-digit number', item('Katana', 'EED'), 'not 4 upper-case hex digits'),
        ('blank after the prefix', 'I= ' + 'Katana'.ljust(50) + '13FF', 'follow "I=" directly'),
        ('longer than 80', item('Katana', '13FF') + ' ' * 20 + 'x' * 10, 'reads only the first 80'),
        ('lower-case kind', 'i=' + 'Katana'.ljust(50) + '13FF', 'line of no kind'),
        ('tab in the name', item('Kat\tana', '13FF'), 'tab'),
        ('trailing blanks', 'S=Swords  ', 'trailing blanks'),
        ('sub-category without prefix sign', 'S Swords', 'write this kind of line as "S=..."'),
    ]

    def test_each_broken_line_is_reported(self):
        for label, line, fragment in self.CASES:
            with self.subTest(label):
                _, faults = self.faults(checker.check_items, 'items.txt', CLEAN_ITEMS + [line])
                self.assert_fault(faults, fragment)

    def test_lines_without_a_parent(self):
        _, faults = self.faults(checker.check_items, 'items.txt', ['G=Weapons', item('Katana', '13FF')])
        self.assert_fault(faults, 'item before any sub-category')
        _, faults = self.faults(checker.check_items, 'items.txt', ['C=Swords'])
        self.assert_fault(faults, 'category before any group')

    def test_duplicate_in_one_sub_category(self):
        _, faults = self.faults(checker.check_items, 'items.txt', CLEAN_ITEMS + [item('Katana', '13FE')])
        self.assert_fault(faults, 'already listed')

    def test_carriage_returns_and_end_of_file_character(self):
        _, faults = self.faults(checker.check_items, 'items.txt', CLEAN_ITEMS, end='\r\n')
        self.assert_fault(faults, 'carriage return')
        _, faults = self.faults(checker.check_items, 'items.txt', CLEAN_ITEMS[:3] + ['\x1a'] + CLEAN_ITEMS[3:])
        self.assert_fault(faults, 'character 26')


class BrokenLocationsAreCaught(CatalogueFiles):
    CASES = [
        ('Y one column early', 'L=Cove,2237 1214  0', 'one blank between'),
        ('letter in a coordinate', 'L=Cove,22x7  1214  0', 'is not a number'),
        ('empty Z', 'L=Cove,2237  1214', 'is not a number'),
        ('hexadecimal coordinate', 'L=Cove,$8BD  1214  0', 'write plain decimals'),
        ('X off the map', 'L=Cove,7168  1214  0', 'off the map'),
        ('Y off the map', 'L=Cove,2237  4096  0', 'off the map'),
        ('negative X', 'L=Cove,-1    1214  0', 'off the map'),
        ('Z beyond a signed byte', 'L=Cove,2237  1214  200', 'outside -128..127'),
        ('no comma', 'L=Cove 2237  1214  0', 'no comma'),
        ('comma inside the name', "L=Britain, West Bank,1434  1699  2", 'is not a number'),
        ('text after Z', 'L=Cove,2237  1214  0     x', 'text after the Z column'),
        ('empty name', 'L=,2237  1214  0', 'without a name'),
        ('lower-case kind', 'l=Cove,2237  1214  0', 'line of no kind'),
    ]

    def test_each_broken_line_is_reported(self):
        for label, line, fragment in self.CASES:
            with self.subTest(label):
                _, faults = self.faults(checker.check_locations, 'location.txt', CLEAN_LOCATIONS + [line])
                self.assert_fault(faults, fragment)

    def test_location_before_any_sub_category(self):
        _, faults = self.faults(checker.check_locations, 'location.txt',
                                ['C=Towns', 'L=Cove,2237  1214  0'])
        self.assert_fault(faults, 'location before any sub-category')


class BrokenNpcsAreCaught(CatalogueFiles):
    def test_names_are_matched_against_the_templates(self):
        npcdesc = self.write('npcdesc.cfg', [NPCDESC + 'npctemplate\tcow\n{\n}\n'])
        cases = [
            ('a template left out', CLEAN_NPCS, 'template "cow"'),
            ('a name no template has', CLEAN_NPCS + ['N=cow', 'N=dragon'], '"dragon" is no template'),
            ('a name in the wrong case', ['C=Animals', 'N=orc', 'N=rabbit', 'N=cow'], 'template "Rabbit"'),
            ('the same name twice', CLEAN_NPCS + ['N=cow', 'N=orc'], 'already listed'),
        ]
        for label, lines, fragment in cases:
            with self.subTest(label):
                _, faults = self.faults(checker.check_npcs, 'npcs.txt', lines, npcdesc)
                self.assert_fault(faults, fragment)

    def test_grammar_faults(self):
        cases = [
            ('lower-case kind', CLEAN_NPCS + ['n=orc2'], 'line of no kind'),
            ('NPC before any category', ['N=orc'] + CLEAN_NPCS[1:], 'NPC before any category'),
            ('two words', CLEAN_NPCS + ['N=orc lord'], 'is not one template name'),
            ('category by the letter alone', ['CAnimals', 'N=orc'], 'write this kind of line as "C=..."'),
        ]
        for label, lines, fragment in cases:
            with self.subTest(label):
                _, faults = self.faults(checker.check_npcs, 'npcs.txt', lines)
                self.assert_fault(faults, fragment)


if __name__ == '__main__':
    sys.exit(unittest.main())
