"""Code for expressions and calls, with their type rules."""

import difflib
from dataclasses import dataclass

from ..node import encode_text
from . import syntax
from .image import COMPARISONS, PUSH_KINDS, Instruction, Op, Routine
from .lexer import CompileError
from .scope import Variable, check_operands, type_of

_ARITHMETIC = {"+": Op.ADD, "-": Op.SUB, "*": Op.MUL, "/": Op.DIV, "%": Op.MOD, "&": Op.AND, "|": Op.OR}
_UNARY = {"-": Op.INVT, "!": Op.NOT, "int": Op.FTOI, "float": Op.ITOF, "sin": Op.SIN, "cos": Op.COS}
_CONVERSIONS = {"int": Op.FTOI, "float": Op.ITOF}
# Floats use the integer kinds too: those copy an entry as it is, where the float kinds would reinterpret the bits of
# an integer that a command stored.
_VAR, _ARRAY, _REFER, _GVAR = 1, 2, 4, 64


@dataclass(eq=False)
class Signature:
    type: str
    parameters: list  # of Variable
    routine: Routine


@dataclass(eq=False)
class Conversion(Instruction):
    """Follows a read of `variable`, and is left out in the end if the variable can only hold its own type."""

    variable: Variable | None = None

    @property
    def needed(self):
        variable = self.variable
        starts_as_integer = variable.storage == "global" and variable.type == "float"
        return variable.address_taken or variable.storage == "reference" or starts_as_integer


class ExpressionWriter:
    """Appends to `routine`, counting the values that its code leaves on the stack."""

    def __init__(self, routine, scope, commands):
        self.routine = routine
        self.scope = scope
        self.commands = commands
        self.depth = 0

    def emit(self, op, a=0, b=0, pushes=0):
        self.routine.code.append(Instruction(op, a, b))
        self.depth += pushes
        self.routine.peak = max(self.routine.peak, self.depth)

    def push(self, value, place):
        if isinstance(value, str):
            try:
                value = encode_text(value, "cp932")
            except UnicodeEncodeError as error:
                raise CompileError(place, f"Shift-JIS has no {value[error.start]!r}") from None
        self.emit(Op.PUSH, PUSH_KINDS[type(value)], value, pushes=1)

    def variable(self, node):
        variable = self.scope.find(node)
        if not isinstance(variable, Variable):
            raise CompileError(node.place, f"'{node.name}' is not a variable")
        return variable

    def access(self, op, node):
        """Pushes the value (LOAD) or the address (ADDR) of a variable or an array element."""
        variable = self.variable(node)
        if node.index and not variable.length:
            raise CompileError(node.place, f"'{node.name}' is not an array")
        if variable.length and not node.index:
            raise CompileError(node.place, f"'{node.name}' is an array and needs an index")
        if node.index:
            index = self.scope.fold(node.index)
            if isinstance(index, int) and not 0 <= index < variable.length:
                raise CompileError(node.place, f"'{node.name}' has no element {index}")
            self.integer(node.index, "an index")
            self.emit(op, variable.offset, _REFER if variable.storage == "reference" else _ARRAY)
        elif variable.storage == "reference":
            self.push(0, node.place)
            self.emit(op, variable.offset, _REFER)
        else:
            self.emit(op, variable.offset, _GVAR if variable.storage == "global" else _VAR, pushes=1)
        if op == Op.LOAD and variable.type in _CONVERSIONS:
            self.routine.code.append(Conversion(_CONVERSIONS[variable.type], variable=variable))
        return variable

    def lend(self, node):
        self.access(Op.ADDR, node).address_taken = True

    def elements(self, node):
        """The elements of a whole array, or else just `node`."""
        variable = self.scope.find(node) if isinstance(node, syntax.Name) and not node.index else None
        if not isinstance(variable, Variable) or not variable.length:
            return [node]
        return [syntax.Name(node.place, node.name, syntax.Literal(node.place, i)) for i in range(variable.length)]

    def integer(self, node, what):
        if (type_ := self.value(node)) != "int":
            raise CompileError(node.place, f"{what} must be an int, not a {type_}")

    def value_as(self, node, wanted):
        type_ = self.value(node)
        if type_ == wanted:
            return
        if "string" in (type_, wanted):
            raise CompileError(node.place, f"expected {wanted}, found {type_}")
        self.emit(_CONVERSIONS[wanted])

    def value(self, node):
        """Pushes the value of `node` and returns its type."""
        constant = self.scope.fold(node)
        if constant is not None:
            self.push(constant, node.place)
            return type_of(constant)
        match node:
            case syntax.Name():
                return self.access(Op.LOAD, node).type
            case syntax.Unary():
                return self.unary(node)
            case syntax.Binary(operator="&&" | "||"):
                return self.logical(node)
            case syntax.Binary():
                return self.binary(node)
            case syntax.Call() if node.name.startswith("_"):
                raise CompileError(node.place, "a command has no value; pass &variable for its result")
            case syntax.Call():
                if (type_ := self.call(node)) == "void":
                    raise CompileError(node.place, f"'{node.name}' returns no value")
                return type_
        raise CompileError(node.place, "expected a value, found an address")

    def unary(self, node):
        type_ = self.value(node.operand)
        check_operands(node, type_)
        self.emit(_UNARY[node.operator])
        return {"-": type_, "!": "int", "int": "int"}.get(node.operator, "float")

    def binary(self, node):
        types = self.value(node.left), self.value(node.right)
        check_operands(node, *types)
        if node.operator in COMPARISONS:
            self.emit(Op.CMP, COMPARISONS[node.operator], pushes=-1)
            return "int"
        self.emit(_ARITHMETIC[node.operator], pushes=-1)
        return "float" if "float" in types else "int"

    def logical(self, node):
        done = Instruction(Op.LABEL)
        self.integer(node.left, "a condition")
        self.emit(Op.FJMP if node.operator == "&&" else Op.TJMP, done, 1, pushes=-1)
        self.integer(node.right, "a condition")
        if getattr(node.right, "operator", None) not in ("!", "&&", "||", *COMPARISONS):
            self.emit(Op.NOT)
            self.emit(Op.NOT)
        self.routine.code.append(done)
        return "int"

    def call(self, node):
        signature = self.scope.find(node)
        if not isinstance(signature, Signature):
            raise CompileError(node.place, f"'{node.name}' is not a function")
        count = len(signature.parameters)
        if len(node.arguments) != count:
            raise CompileError(node.place, f"'{node.name}' takes {count} argument(s), not {len(node.arguments)}")
        self.routine.calls.append((signature.routine, self.depth))
        for argument, parameter in zip(node.arguments, signature.parameters):
            if parameter.storage == "reference":
                self.reference(argument, parameter)
            else:
                self.value_as(argument, parameter.type)
        self.emit(Op.CALL, 0, signature.routine, pushes=1 - count)
        return signature.type

    def reference(self, argument, parameter):
        target = argument.target if isinstance(argument, syntax.Address) else None
        if parameter.length:
            target = target or argument
            fits = len(self.elements(target)) >= parameter.length and isinstance(target, syntax.Name)
            wanted = f"an array of at least {parameter.length} of type {parameter.type}"
        else:
            fits = target and len(self.elements(target)) == 1
            wanted = f"&variable of type {parameter.type}"
        if not fits or self.variable(target).type != parameter.type:
            raise CompileError(argument.place, f"expected {wanted}")
        self.lend(self.elements(target)[0])

    def command(self, node):
        """Arguments keep their own types, since commands choose their form by type and count."""
        if node.name not in self.commands:
            alike = difflib.get_close_matches(node.name, self.commands, 1)
            raise CompileError(node.place, f"unknown command {node.name}" + "".join(f"; is it {n}?" for n in alike))
        below = self.depth
        self.push(self.commands[node.name], node.place)
        for argument in node.arguments:
            lent = isinstance(argument, syntax.Address)
            for element in self.elements(argument.target if lent else argument):
                if lent:
                    self.lend(element)
                else:
                    self.value(element)
        self.emit(Op.EXT, self.depth - below, pushes=below - self.depth)
