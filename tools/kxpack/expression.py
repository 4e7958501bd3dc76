"""The `$name` and `$(expression)` forms inside scalars."""

import ast
import functools
import math
import re

_NAME = re.compile(r"\$([A-Za-z_]\w*(?:\.\w+)*)")
_FUNCTIONS = {f.__name__: f for f in (abs, float, format, int, len, max, min, range, round, str)} | {
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "sqrt": math.sqrt,
    "true": True,
    "false": False,
    "null": None,
}
_SYNTAX = (
    ast.Expression, ast.Constant, ast.Name, ast.Load, ast.List, ast.Tuple, ast.Subscript, ast.Slice, ast.Call,
    ast.BinOp, ast.UnaryOp, ast.BoolOp, ast.Compare, ast.IfExp, ast.operator, ast.unaryop, ast.boolop, ast.cmpop,
)


class _DotsAsKeys(ast.NodeTransformer):
    def visit_Attribute(self, node):
        return ast.Subscript(self.visit(node.value), ast.Constant(node.attr), ast.Load())


@functools.cache
def _compile(text):
    tree = ast.fix_missing_locations(_DotsAsKeys().visit(ast.parse(text.strip(), mode="eval")))
    for part in ast.walk(tree):
        if not isinstance(part, _SYNTAX):
            raise SyntaxError(f"{type(part).__name__} is not allowed")
    return compile(tree, "<expression>", "eval")


def _evaluate(text, where, variables):
    try:
        code = _compile(text)
        names = {name: variables[name].plain() for name in code.co_names if name in variables}
        return eval(code, {"__builtins__": _FUNCTIONS}, names)
    except (SyntaxError, NameError, TypeError, ValueError, LookupError, ArithmeticError) as error:
        where.fail(f"in $({text}): {error}")


def _closing_parenthesis(text, opening, where):
    depth = 0
    for index in range(opening, len(text)):
        depth += {"(": 1, ")": -1}.get(text[index], 0)
        if depth == 0:
            return index
    where.fail(f"unclosed $( in {text!r}; inside [ ] or {{ }}, quote an expression that holds a comma or bracket")


def substitute(node, variables):
    """A text node with its variables filled in. A text that is one `$name` or `$(...)` keeps the value's type."""
    text = node.value
    if match := _NAME.fullmatch(text):
        name, *keys = match[1].split(".")
        if name not in variables:
            node.fail(f"unknown variable '{name}'")
        value = variables[name]
        for key in keys:
            if not value.is_map or key not in value:
                node.fail(f"{text}: no entry '{key}'")
            value = value[key]
        return value

    result, position = "", 0
    while (start := text.find("$", position)) >= 0:
        result += text[position:start]
        if text.startswith("$(", start):
            end = _closing_parenthesis(text, start + 1, node)
            value = _evaluate(text[start + 2 : end], node, variables)
            if start == 0 and end == len(text) - 1:
                return node.wrap(value)
            result, position = result + str(value), end + 1
        else:
            result, position = result + "$", start + (2 if text.startswith("$$", start) else 1)
    return node.wrap(result + text[position:])
