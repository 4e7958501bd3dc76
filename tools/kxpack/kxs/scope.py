"""Names, and the values of constant expressions."""

import math
import operator
from dataclasses import dataclass

from . import syntax
from .lexer import CompileError

_FLOAT_MAX = 3.4028234663852886e38


@dataclass(eq=False)
class Variable:
    type: str
    storage: str  # "global", "local" or "reference"
    offset: int
    length: int | None = None
    # A command may store either kind of number through an address, so such a variable is converted on every read.
    address_taken: bool = False


def type_of(value):
    return {int: "int", float: "float", str: "string"}[type(value)]


def _quotient(left, right):
    if isinstance(left, float) or isinstance(right, float):
        return left / right
    return abs(left) // abs(right) * (1 if (left < 0) == (right < 0) else -1)


_UNARY = {"-": operator.neg, "!": lambda x: int(not x), "int": int, "float": float, "sin": math.sin, "cos": math.cos}
_BINARY = {
    "+": operator.add,
    "-": operator.sub,
    "*": operator.mul,
    "/": _quotient,
    "%": lambda left, right: left - _quotient(left, right) * right,
    "&": operator.and_,
    "|": operator.or_,
}
INTEGER_OPERATORS = ("!", "%", "&", "|")


def check_operands(node, *types):
    """The type rule of the operators, the same for constants and for code."""
    wanted = ("int",) if node.operator in INTEGER_OPERATORS else ("int", "float")
    for type_ in types:
        if type_ not in wanted:
            raise CompileError(node.place, f"'{node.operator}' cannot take a {type_}")


def _in_range(value, place):
    if isinstance(value, int):
        return (value + 2**31) % 2**32 - 2**31
    if isinstance(value, float) and not abs(value) <= _FLOAT_MAX:
        raise CompileError(place, "the number is too large for a float")
    return value


class Scope:
    """Maps names to variables, functions and the values of constants. Inner names hide outer ones."""

    def __init__(self, outer=None, names=()):
        self.outer = outer
        self.names = dict(names)

    def define(self, node, meaning):
        if node.name in self.names:
            raise CompileError(node.place, f"'{node.name}' is defined twice")
        if node.name.startswith("_"):
            raise CompileError(node.place, "only commands begin with an underscore")
        self.names[node.name] = meaning
        return meaning

    def find(self, node):
        if node.name in self.names:
            return self.names[node.name]
        if self.outer:
            return self.outer.find(node)
        raise CompileError(node.place, f"unknown name '{node.name}'")

    def fold(self, node):
        """The value of `node`, or None when it is only known at run time."""
        match node:
            case syntax.Literal():
                return _in_range(node.value, node.place)
            case syntax.Name(index=None):
                meaning = self.find(node)
                return meaning if isinstance(meaning, (int, float, str)) else None
            case syntax.Unary():
                return self._apply(node, _UNARY[node.operator], node.operand)
            case syntax.Binary() if node.operator in _BINARY:
                return self._apply(node, _BINARY[node.operator], node.left, node.right)
        return None

    def _apply(self, node, function, *operands):
        values = [self.fold(operand) for operand in operands]
        if None in values:
            return None
        check_operands(node, *map(type_of, values))
        try:
            return _in_range(function(*values), node.place)
        except ZeroDivisionError:
            raise CompileError(node.place, "division by zero") from None

    def constant(self, node):
        value = self.fold(node)
        if value is None:
            raise CompileError(node.place, "expected a constant")
        return value

    def integer(self, node, what, least):
        value = self.constant(node)
        if not isinstance(value, int) or value < least:
            raise CompileError(node.place, f"{what} must be a whole number of {least} or more")
        return value
