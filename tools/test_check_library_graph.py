#!/usr/bin/env python3
"""The cycle checker on small graphs in the form `cmake --graphviz` writes."""
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_library_graph.py")

HEAD = '''digraph "KWConfig" {
node [
  fontsize = "12"
];
subgraph clusterLegend {
  label = "Legend";
  legendNode0 [ label = "Executable", shape = egg ];
  legendNode1 [ label = "Static Library", shape = octagon ];
  legendNode0 -> legendNode1 [ style = solid ];
  legendNode1 -> legendNode0;
}
'''


def graph(names, edges):
    lines = [HEAD]
    for i, name in enumerate(names):
        lines.append(f'    "node{i}" [ label = "{name}", shape = octagon ];')
    for a, b, style in edges:
        attr = f" [ style = {style} ]" if style else ""
        lines.append(f'    "node{names.index(a)}" -> "node{names.index(b)}"{attr} // {a} -> {b}')
    lines.append("}")
    return "\n".join(lines) + "\n"


# (case, names, edges (from, to, style), exit code, the cycles the report must give)
CASES = [
    ("layered", ["app", "feature", "ui", "base"],
     [("app", "feature", ""), ("feature", "ui", "dotted"), ("feature", "base", ""),
      ("ui", "base", "")], 0, []),
    ("public cycle of two", ["main", "page", "base"],
     [("main", "page", ""), ("page", "main", ""), ("page", "base", "")], 1, ["main, page:"]),
    ("interface edge closes the cycle", ["ui", "controls"],
     [("controls", "ui", ""), ("ui", "controls", "dashed")], 1, ["controls, ui:"]),
    ("cycle of three through a private link", ["a", "b", "c", "d"],
     [("a", "b", "dotted"), ("b", "c", ""), ("c", "a", ""), ("d", "a", "")], 1, ["a, b, c:"]),
    ("two separate cycles", ["a", "b", "c", "d"],
     [("a", "b", ""), ("b", "a", ""), ("c", "d", ""), ("d", "c", "")], 1, ["a, b:", "c, d:"]),
    ("edge to itself", ["tests", "lib"], [("tests", "tests", ""), ("tests", "lib", "")], 0, []),
]


class CheckLibraryGraph(unittest.TestCase):
    def run_checker(self, text):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "targets.dot")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            return subprocess.run([sys.executable, CHECKER, path], capture_output=True, text=True)

    def test_cases(self):
        for case, names, edges, code, reported in CASES:
            with self.subTest(case):
                result = self.run_checker(graph(names, edges))
                self.assertEqual(result.returncode, code, result.stdout + result.stderr)
                for text in reported:
                    self.assertIn("cycle among " + text, result.stdout)
                if code == 0:
                    self.assertNotIn("cycle", result.stdout.replace("no cycle", ""))

    def test_nodes_not_parsed_is_an_error(self):
        # A graph file it cannot read must not pass as acyclic.
        for case, text in [("empty", ""), ("legend only", HEAD + "}\n"), ("not a graph", "hello\n")]:
            with self.subTest(case):
                self.assertEqual(self.run_checker(text).returncode, 2)


if __name__ == "__main__":
    unittest.main()
