#!/usr/bin/env python3
"""Checks the shipped catalogues (items.txt, location.txt, npcs.txt) line by line.

The tool reads these files with fixed columns and no error messages: a name one column too long shifts
an item number out of its four columns, a coordinate in the wrong column stops the location reader at
start-up. This script parses each file exactly as the tool does and is stricter where the tool would
silently misread a line, so a typo is caught here instead of by a game master.

Usage: check-catalogues.py [--items F] [--locations F] [--npcs F] [--npcdesc F] [--min-items N] ...
Exit status 0 when every file is clean, 1 otherwise. Counts go to standard output, faults to standard
error as FILE:LINE: message.
"""

import argparse
import os
import re
import sys

MAX_LINE = 80
MAP_WIDTH = 7168
MAP_HEIGHT = 4096
ITEM_NAME_COLUMNS = 50
ITEM_ID_COLUMNS = 4
COORD_COLUMNS = 5


def trim_both(text):
    """The tool's trim: only the blank (code 32) is removed; tabs and control characters stay."""
    return text.strip(' ')


def body_of(line):
    """Trim, blank out the two-character prefix whatever its second character is, trim again."""
    return trim_both(trim_both(line)[2:])


def platform_int(text):
    """The platform's integer conversion: optional sign, then decimal digits or "$" and hex digits."""
    m = re.fullmatch(r'([+-]?)(\$[0-9A-Fa-f]+|[0-9]+)', text)
    if not m:
        return None
    digits = m.group(2)
    value = int(digits[1:], 16) if digits.startswith('$') else int(digits)
    return -value if m.group(1) == '-' else value


class Report:
    def __init__(self):
        self.faults = []

    def fault(self, path, number, message):
        self.faults.append(f'{path}:{number}: {message}')


def read_lines(path, report):
    """The file's lines as the tool sees them, after checks that apply to every catalogue."""
    with open(path, 'rb') as f:
        data = f.read()
    if b'\x1a' in data:
        report.fault(path, data[:data.index(b'\x1a')].count(b'\n') + 1,
                     'character 26 ends the file for the tool; the rest would be lost')
        data = data[:data.index(b'\x1a')]
    if data and not data.endswith(b'\n'):
        report.fault(path, data.count(b'\n') + 1, 'the last line has no line end')
    lines = []
    for number, raw in enumerate(data.split(b'\n')[:-1] if data.endswith(b'\n') else data.split(b'\n'),
                                 start=1):
        if b'\r' in raw:
            report.fault(path, number, 'carriage return: the shipped files use bare line feeds')
        if b'\t' in raw:
            report.fault(path, number, 'tab: the tool trims blanks only, a tab would stay in the text')
        try:
            line = raw.decode('ascii')
        except UnicodeDecodeError:
            report.fault(path, number, 'bytes outside ASCII')
            line = raw.decode('latin-1')
        if len(line) > MAX_LINE:
            report.fault(path, number, f'{len(line)} characters: the tool reads only the first {MAX_LINE}')
        if line != line.rstrip(' '):
            report.fault(path, number, 'trailing blanks')
        lines.append((number, line))
    return lines


def require_prefix(path, number, line, prefix, report):
    if not line.startswith(prefix):
        report.fault(path, number, f'write this kind of line as "{prefix}..." so its meaning is plain')


def check_items(path, report):
    counts = dict(groups=0, categories=0, subcategories=0, items=0)
    group = category = subcategory = None
    seen = {}
    for number, line in read_lines(path, report):
        if not line or line.startswith('/'):
            continue
        kind = line[:2]
        body = body_of(line)
        if kind == 'G=':
            counts['groups'] += 1
            group, category, subcategory = body, None, None
            if not body:
                report.fault(path, number, 'group without a name')
        elif kind == 'C=':
            counts['categories'] += 1
            category, subcategory = body, None
            if group is None:
                report.fault(path, number, 'category before any group')
            if not body:
                report.fault(path, number, 'category without a name')
        elif kind.startswith('S'):
            require_prefix(path, number, line, 'S=', report)
            counts['subcategories'] += 1
            subcategory = body
            if category is None:
                report.fault(path, number, 'sub-category before any category of its group')
            if not body:
                report.fault(path, number, 'sub-category without a name')
        elif kind.startswith('I'):
            require_prefix(path, number, line, 'I=', report)
            counts['items'] += 1
            name = trim_both(body[:ITEM_NAME_COLUMNS])
            item_id = trim_both(body[ITEM_NAME_COLUMNS:ITEM_NAME_COLUMNS + ITEM_ID_COLUMNS])
            rest = body[ITEM_NAME_COLUMNS + ITEM_ID_COLUMNS:]
            if subcategory is None:
                report.fault(path, number, 'item before any sub-category of its category')
            if not name:
                report.fault(path, number, 'item without a name')
            if line != 'I=' + body:
                report.fault(path, number, 'the name must follow "I=" directly')
            if len(body) != ITEM_NAME_COLUMNS + ITEM_ID_COLUMNS:
                report.fault(path, number, f'the name must be padded to {ITEM_NAME_COLUMNS} columns '
                             f'and followed by the {ITEM_ID_COLUMNS}-digit number')
            if not re.fullmatch(r'[0-9A-F]{4}', item_id):
                report.fault(path, number, f'item number "{item_id}" is not 4 upper-case hex digits')
            if rest:
                report.fault(path, number, f'text after the item number: "{rest}"')
            key = (group, category, subcategory, name)
            if key in seen:
                report.fault(path, number, f'"{name}" is already listed here on line {seen[key]}')
            seen.setdefault(key, number)
        else:
            report.fault(path, number, 'line of no kind: the tool would ignore it')
    return counts


def location_fields(body):
    """Cuts a location body into name and the three 5-column coordinate texts, as the tool does."""
    comma = body.find(',') + 1  # 1-based, 0 when there is none
    name = trim_both(body[:comma - 1]) if comma > 1 else ''
    after = body[comma:]
    padded = after.ljust(3 * COORD_COLUMNS + 2)
    return dict(name=name, comma=comma,
                x=trim_both(padded[0:5]), sep1=padded[5],
                y=trim_both(padded[6:11]), sep2=padded[11],
                z=trim_both(padded[12:17]), rest=after[17:])


def check_locations(path, report):
    counts = dict(categories=0, subcategories=0, locations=0)
    category = subcategory = None
    seen = {}
    for number, line in read_lines(path, report):
        if not line or line.startswith('/'):
            continue
        kind = line[:2]
        body = body_of(line)
        if kind == 'C=':
            counts['categories'] += 1
            category, subcategory = body, None
            if not body:
                report.fault(path, number, 'category without a name')
        elif kind.startswith('S'):
            require_prefix(path, number, line, 'S=', report)
            counts['subcategories'] += 1
            subcategory = body
            if category is None:
                report.fault(path, number, 'sub-category before any category')
            if not body:
                report.fault(path, number, 'sub-category without a name')
        elif kind.startswith('L'):
            require_prefix(path, number, line, 'L=', report)
            counts['locations'] += 1
            f = location_fields(body)
            if subcategory is None:
                report.fault(path, number, 'location before any sub-category of its category')
            if f['comma'] == 0:
                report.fault(path, number, 'no comma between the name and the coordinates')
            if not f['name']:
                report.fault(path, number, 'location without a name')
            if f['sep1'] != ' ' or f['sep2'] != ' ':
                report.fault(path, number, 'each coordinate must fill its 5 columns, one blank between')
            if f['rest']:
                report.fault(path, number, f'text after the Z column: "{f["rest"]}"')
            values = {}
            for axis in ('x', 'y', 'z'):
                value = platform_int(f[axis])
                if value is None:
                    report.fault(path, number,
                                 f'{axis.upper()} "{f[axis]}" is not a number: reading stops here')
                elif not re.fullmatch(r'-?[0-9]+', f[axis]):
                    report.fault(path, number, f'{axis.upper()} "{f[axis]}": write plain decimals')
                values[axis] = value
            x, y, z = values['x'], values['y'], values['z']
            if x is not None and not 0 <= x < MAP_WIDTH:
                report.fault(path, number, f'X {x} is off the map (0..{MAP_WIDTH - 1})')
            if y is not None and not 0 <= y < MAP_HEIGHT:
                report.fault(path, number, f'Y {y} is off the map (0..{MAP_HEIGHT - 1})')
            if z is not None and not -128 <= z <= 127:
                report.fault(path, number, f'Z {z} is outside -128..127')
            key = (category, subcategory, f['name'])
            if key in seen:
                report.fault(path, number, f'"{f["name"]}" is already listed here on line {seen[key]}')
            seen.setdefault(key, number)
        else:
            report.fault(path, number, 'line of no kind: the tool would ignore it')
    return counts


def npc_template_names(npcdesc_path):
    """The word after NpcTemplate (any letter case) on each header line of an npcdesc.cfg."""
    names = []
    with open(npcdesc_path, 'rb') as f:
        for raw in f:
            m = re.match(rb'\s*npctemplate\s+(\S+)', raw, re.IGNORECASE)
            if m:
                names.append(m.group(1).decode('latin-1'))
    return names


def check_npcs(path, report, npcdesc_path=None):
    counts = dict(categories=0, npcs=0)
    category = None
    listed = {}
    for number, line in read_lines(path, report):
        if not line or line.startswith('/'):
            continue
        body = body_of(line)
        if line.startswith('C'):
            require_prefix(path, number, line, 'C=', report)
            counts['categories'] += 1
            category = body
            if not body:
                report.fault(path, number, 'category without a name')
        elif line.startswith('N'):
            require_prefix(path, number, line, 'N=', report)
            counts['npcs'] += 1
            if category is None:
                report.fault(path, number, 'NPC before any category')
            if not body or ' ' in body:
                report.fault(path, number, f'"{body}" is not one template name')
            if body in listed:
                report.fault(path, number, f'"{body}" is already listed on line {listed[body]}')
            listed.setdefault(body, number)
        else:
            report.fault(path, number, 'line of no kind: the tool would ignore it')
    if npcdesc_path:
        templates = npc_template_names(npcdesc_path)
        counts['templates'] = len(templates)
        for name in templates:
            if name not in listed:
                report.fault(path, 0, f'template "{name}" of {npcdesc_path} is missing')
        known = set(templates)
        for name, number in listed.items():
            if name not in known:
                report.fault(path, number, f'"{name}" is no template of {npcdesc_path}')
    return counts


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    shipped = os.path.join(root, 'data', 'catalogues')
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--items', default=os.path.join(shipped, 'items.txt'))
    parser.add_argument('--locations', default=os.path.join(shipped, 'location.txt'))
    parser.add_argument('--npcs', default=os.path.join(shipped, 'npcs.txt'))
    parser.add_argument('--npcdesc', help='npcdesc.cfg whose every template npcs.txt must list')
    parser.add_argument('--min-items', type=int, default=0)
    parser.add_argument('--min-locations', type=int, default=0)
    args = parser.parse_args(argv)

    report = Report()
    items = check_items(args.items, report)
    locations = check_locations(args.locations, report)
    npcs = check_npcs(args.npcs, report, args.npcdesc)
    if items['items'] < args.min_items:
        report.fault(args.items, 0, f'{items["items"]} items, fewer than {args.min_items}')
    if locations['locations'] < args.min_locations:
        report.fault(args.locations, 0,
                     f'{locations["locations"]} locations, fewer than {args.min_locations}')

    print('items.txt: ' + ', '.join(f'{v} {k}' for k, v in items.items()))
    print('location.txt: ' + ', '.join(f'{v} {k}' for k, v in locations.items()))
    print('npcs.txt: ' + ', '.join(f'{v} {k}' for k, v in npcs.items()))
    for fault in report.faults:
        print(fault, file=sys.stderr)
    print(f'{len(report.faults)} faults', file=sys.stderr if report.faults else sys.stdout)
    return 1 if report.faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
