#!/usr/bin/env python3
"""Fails when CMake's target graph has a cycle.

Usage: check_library_graph.py GRAPH.dot
GRAPH.dot is the file `cmake --graphviz=GRAPH.dot` writes. Every edge counts, private,
public and interface links alike; an edge from a target to itself (CMake draws one for some
test programs) is no cycle. Exit 0: no cycle; 1: cycles (printed); 2: unreadable.
"""
import re
import sys

NODE = re.compile(r'^\s*"([^"]+)"\s*\[\s*label\s*=\s*"([^"]*)"')
EDGE = re.compile(r'^\s*"([^"]+)"\s*->\s*"([^"]+)"')


def read_graph(text):
    """Returns ({node id: label}, {node id: set of node ids}) of the target nodes."""
    labels, edges = {}, {}
    in_legend = False
    for line in text.splitlines():
        # The legend is a subgraph of sample nodes, not targets.
        if line.lstrip().startswith("subgraph"):
            in_legend = True
            continue
        if in_legend:
            if line.strip() == "}":
                in_legend = False
            continue
        m = EDGE.match(line)
        if m:
            if m.group(1) != m.group(2):
                edges.setdefault(m.group(1), set()).add(m.group(2))
            continue
        m = NODE.match(line)
        if m:
            labels[m.group(1)] = m.group(2)
    return labels, edges


def find_cycles(nodes, edges):
    """Strongly connected components of more than one node (Tarjan, iterative)."""
    index, low, on_stack, stack, cycles = {}, {}, set(), [], []
    counter = 0
    for root in sorted(nodes):
        if root in index:
            continue
        work = [(root, iter(sorted(edges.get(root, ()))))]
        index[root] = low[root] = counter
        counter += 1
        stack.append(root)
        on_stack.add(root)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                if len(component) > 1:
                    cycles.append(component)
    return cycles


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        with open(argv[1], encoding="utf-8") as f:
            text = f.read()
    except OSError as e:
        print(f"cannot read {argv[1]}: {e}", file=sys.stderr)
        return 2
    labels, edges = read_graph(text)
    if not labels:
        print(f"{argv[1]}: no targets found", file=sys.stderr)
        return 2
    nodes = set(labels) | set(edges) | {c for cs in edges.values() for c in cs}
    cycles = find_cycles(nodes, edges)
    for component in cycles:
        names = sorted(labels.get(n, n) for n in component)
        members = set(component)
        links = sorted(f"{labels.get(a, a)} -> {labels.get(b, b)}"
                       for a in component for b in edges.get(a, ()) if b in members)
        print("cycle among " + ", ".join(names) + ":\n  " + "\n  ".join(links))
    if cycles:
        return 1
    print(f"{len(labels)} targets, no cycle")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
