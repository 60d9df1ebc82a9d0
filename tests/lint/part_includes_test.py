#!/usr/bin/env python3
"""The include checker on small trees: it must refuse what parts.txt does not allow."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import part_includes  # noqa: E402

PARTS = """\
# part  library  folders                 may include
low     zlow     src/low                 -
high    zhigh    src/high,src/other      low
tests   -        tests                   *
"""


class PartIncludesTest(unittest.TestCase):
    def tree(self, files, parts=PARTS):
        root = tempfile.mkdtemp(prefix="z-parts-")
        self.addCleanup(lambda: __import__("shutil").rmtree(root))
        files = dict(files, **{"parts.txt": parts})
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)) or root, exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        return root

    def test_allowed_includes_pass(self):
        root = self.tree({
            "src/low/a.h": "#pragma once\n",
            "src/low/a.cpp": '#include "low/a.h"\n#include <vector>\n',
            "src/high/b.cpp": '#include "low/a.h"\n#include "other/c.h"\n',
            "src/other/c.h": "#pragma once\n",
            "tests/t.cpp": '#include "high/b.h"\n#include "fixture.h"\n',
            "tests/fixture.h": '#include "low/a.h"\n',
        })
        self.assertEqual(part_includes.check(root), [])

    def test_each_crossing_is_named_with_its_line(self):
        cases = {
            "upward": ("src/low/a.cpp", '#include <map>\n#include "high/b.h"\n',
                       "src/low/a.cpp:2: low may not include high (high/b.h)"),
            "into the tests": ("src/high/b.cpp", '#include "fixture.h"\n',
                               "src/high/b.cpp:1: high may not include tests (fixture.h)"),
            "a generated header": ("src/low/a.cpp", '#include "high/made.h"\n',
                                   "src/low/a.cpp:1: low may not include high (high/made.h)"),
            "a file in no part": ("apps/x.cpp", "int x;\n",
                                  "apps/x.cpp: belongs to no part in parts.txt"),
        }
        for name, (path, text, fault) in cases.items():
            with self.subTest(name):
                root = self.tree({"src/high/b.h": "", "tests/fixture.h": "", path: text})
                self.assertEqual(part_includes.check(root), [fault])

    def test_the_longest_folder_decides(self):
        parts = PARTS + "support  -  tests/support  low\n"
        root = self.tree({"tests/support/s.h": '#include "high/b.h"\n', "src/high/b.h": ""},
                         parts)
        self.assertEqual(part_includes.check(root),
                         ["tests/support/s.h:1: support may not include high (high/b.h)"])

    def test_a_use_that_names_no_part_is_refused(self):
        root = self.tree({}, PARTS + "broken  -  src/broken  nowhere\n")
        with self.assertRaises(SystemExit) as raised:
            part_includes.check(root)
        self.assertIn("broken may include nowhere, which is no part", str(raised.exception))


if __name__ == "__main__":
    unittest.main()
