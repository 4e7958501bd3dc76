"""Expands variables, templates, repeats and includes, so that writers see only plain trees."""

from dataclasses import dataclass, field

from .expression import substitute
from .node import ContentError, Node

_DEFINITIONS = ("$include", "$vars", "$templates")
_REQUIRED = "required"
_MAX_NESTING = 40


@dataclass
class _Scope:
    variables: dict = field(default_factory=dict)
    templates: dict = field(default_factory=dict)

    def child(self):
        return _Scope(dict(self.variables), dict(self.templates))


def merge(base, over):
    """`over` laid on `base`: mappings merge key by key, `+key` appends to a list, anything else replaces."""
    if not (base.is_map and over.is_map):
        return over
    entries = dict(base.value)
    for key, item in over.items():
        if isinstance(key, str) and key.startswith("+"):
            entries[key[1:]] = item.wrap(base.get(key[1:]).list() + item.list())
        else:
            entries[key] = merge(entries[key], item) if key in entries else item
    return Node(entries, over.file, over.line)


class Expander:
    """`load` takes the node that names a file and returns that file's unexpanded documents."""

    def __init__(self, load):
        self._load = load
        self._nesting = 0
        self._libraries = {}

    def documents(self, documents):
        """Expands a file. What one document defines at its top is seen by those after it."""
        scope, results = _Scope(), []
        for document in documents:
            if document.is_map:
                self._define(document, scope)
                document = document.without(*_DEFINITIONS)
            if document.value not in (None, {}):
                results += self._expand(document, scope)
        return results

    def _nested(self, where, action):
        if self._nesting >= _MAX_NESTING:
            where.fail("templates or files include each other without end")
        self._nesting += 1
        try:
            return action()
        finally:
            self._nesting -= 1

    def _library(self, name):
        documents = self._load(name)
        if id(documents) not in self._libraries:
            scope = _Scope()
            for document in documents:
                self._nested(name, lambda: self._define(document, scope))
            self._libraries[id(documents)] = scope
        return self._libraries[id(documents)]

    def _define(self, node, scope):
        for name in node.get("$include").one_or_many():
            library = self._library(name)
            scope.variables.update(library.variables)
            scope.templates.update(library.templates)
        for name, value in node.get("$vars").items():
            scope.variables[name] = self._one(value, scope)
        for name, template in node.get("$templates").items():
            scope.templates[name] = (template.only("params", "body"), scope)

    def _one(self, node, scope):
        results = self._expand(node, scope)
        return results[0] if len(results) == 1 else node.wrap(results or None)

    def _expand(self, node, scope):
        """The nodes that `node` stands for: none after a false `$if`, several after `$for` or `$do`."""
        if node.is_text:
            return [substitute(node, scope.variables) if "$" in node.value else node]
        if node.is_list:
            return [node.wrap([result for element in node for result in self._expand(element, scope)])]
        if not node.is_map:
            return [node]
        if "$for" in node:
            return self._repeat(list(node["$for"].items()), node.without("$for"), scope)
        if "$if" in node:
            return self._expand(node.without("$if"), scope) if self._one(node["$if"], scope).value else []
        if any(key in node for key in _DEFINITIONS):
            scope = scope.child()
            self._define(node, scope)
            node = node.without(*_DEFINITIONS)
        if "$do" in node:
            return self._one(node.only("$do")["$do"], scope).one_or_many()
        return self._mapping(node, scope)

    def _repeat(self, loops, body, scope):
        if not loops:
            return self._expand(body, scope)
        (name, source), results = loops[0], []
        values = self._one(source, scope)
        for index, value in enumerate(values.wrap(range(values.value)) if type(values.value) is int else values):
            inner = scope.child()
            inner.variables.update({name: value, f"{name}_index": source.wrap(index)})
            results += self._repeat(loops[1:], body, inner)
        return results

    def _mapping(self, node, scope):
        bases, entries = [], {}
        for key, item in node.items():
            if key == "$file":
                name = self._one(item, scope)
                bases.append(self._nested(name, lambda: self.documents(self._load(name))))
            elif key == "$base":
                bases.append([self._one(item, scope)])
            elif isinstance(key, str) and key.startswith("$") and key[1:].isidentifier():
                bases.append(self._nested(item, lambda: self._call(key[1:], item, scope)))
            elif results := self._expand(item, scope):
                if isinstance(key, str) and "$" in key:
                    key = substitute(item.wrap(key), scope.variables).value
                many = len(results) > 1 or (item.is_map and ("$for" in item or "$do" in item))
                entries[key] = item.wrap(results) if many else results[0]
        own = node.wrap(entries)
        if not bases:
            return [own]
        results = bases[0]
        for layer in [layer for base in bases[1:] for layer in base] + ([own] if entries else []):
            if not all(result.is_map for result in results):
                node.fail("only a mapping can have keys laid over it")
            results = [merge(result, layer) for result in results]
        return results

    def _call(self, name, call, scope):
        if name not in scope.templates:
            call.fail(f"unknown template '{name}'")
        template, home = scope.templates[name]
        params = template.get("params").map()
        arguments = self._one(call, scope)
        if arguments and not arguments.is_map:
            arguments = call.wrap({next(iter(params), "value"): arguments})
        for key, argument in arguments.items():
            if key not in params:
                argument.fail(f"template '{name}' has no parameter '{key}' (known: {', '.join(params)})")
        inner = home.child()
        for key, default in params.items():
            if key not in arguments and default.value == _REQUIRED:
                call.fail(f"template '{name}' needs '{key}'")
            inner.variables[key] = arguments[key] if key in arguments else self._one(default, inner)
        try:
            return self._expand(template["body"], inner)
        except ContentError as error:
            raise ContentError(f"{error}\n{call.file}:{call.line}: in this use of '{name}'") from None
