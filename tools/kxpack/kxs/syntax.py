"""The syntax tree."""

from dataclasses import dataclass

from .lexer import Place


@dataclass
class Node:
    place: Place


# Expressions


@dataclass
class Literal(Node):
    value: object  # int, float or str


@dataclass
class Name(Node):
    name: str
    index: Node | None = None


@dataclass
class Address(Node):
    target: Name


@dataclass
class Unary(Node):
    operator: str  # "-", "!", "int", "float", "sin" or "cos"
    operand: Node


@dataclass
class Binary(Node):
    operator: str
    left: Node
    right: Node


@dataclass
class Call(Node):
    name: str
    arguments: list


# Statements; a Call is one too


@dataclass
class Declaration(Node):
    type: str
    name: str
    length: Node | None = None
    by_reference: bool = False
    values: list | None = None


@dataclass
class Constant(Node):
    name: str
    value: Node


@dataclass
class Assignment(Node):
    target: Name
    operator: str | None  # the "+" of "+="
    value: Node


@dataclass
class Block(Node):
    statements: list


@dataclass
class If(Node):
    condition: Node
    then: Block
    otherwise: Node | None


@dataclass
class Loop(Node):
    condition: Node
    body: Block
    step: Node | None = None


@dataclass
class Return(Node):
    value: Node | None


@dataclass
class Print(Node):
    values: list


@dataclass
class Keyword(Node):
    word: str  # "break", "continue", "exit", "suspend" or "skip_point"


# The top level; Declaration and Constant stand there too


@dataclass
class Kind(Node):
    name: str


@dataclass
class Include(Node):
    path: str


@dataclass
class Function(Node):
    type: str
    name: str
    parameters: list
    body: Block


@dataclass
class Program(Node):
    numbers: list
    body: Block
