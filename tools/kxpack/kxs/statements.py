"""Code for the statements of one function or program."""

from . import syntax
from .expressions import ExpressionWriter
from .image import Instruction, Op
from .lexer import CompileError
from .scope import Scope, Variable

_ZERO = {"int": 0, "float": 0.0, "string": "", "void": 0}
_KEYWORDS = {"exit": Op.EXIT, "suspend": Op.SUSPEND, "skip_point": Op.SKIP_POINT}
_LONGEST_ARRAY = 256  # no kind of script has a larger stack


def array_length(declaration, scope):
    if not declaration.length:
        return None
    length = scope.integer(declaration.length, "an array's length", 1)
    if length > _LONGEST_ARRAY:
        raise CompileError(declaration.place, f"an array holds at most {_LONGEST_ARRAY} elements")
    return length


def _calls(node):
    return isinstance(node, syntax.Call) or (isinstance(node, syntax.Node) and any(map(_calls, vars(node).values())))


def _breaks(node):
    """Whether `node` holds a "break" of the loop around it."""
    match node:
        case syntax.Block():
            return any(map(_breaks, node.statements))
        case syntax.If():
            return _breaks(node.then) or _breaks(node.otherwise)
    return isinstance(node, syntax.Keyword) and node.word == "break"


def _never_falls_through(node):
    match node:
        case syntax.Return() | syntax.Keyword(word="exit"):
            return True
        case syntax.Loop(condition=syntax.Literal(value=1)):
            return not _breaks(node.body)
        case syntax.Block():
            return any(map(_never_falls_through, node.statements))
        case syntax.If():
            return _never_falls_through(node.then) and _never_falls_through(node.otherwise)
    return False


class RoutineWriter(ExpressionWriter):
    def __init__(self, signature, scope, commands):
        super().__init__(signature.routine, Scope(scope), commands)
        self.signature = signature
        self.frame_used = self.routine.frame_size = self.routine.argument_count = len(signature.parameters)
        self.loops = []  # the labels of "break" and "continue", innermost last

    def write(self, parameters, body):
        for declaration, variable in zip(parameters, self.signature.parameters):
            self.scope.define(declaration, variable)
        for statement in body.statements:
            self.statement(statement)
        if self.signature.type != "void" and not _never_falls_through(body):
            raise CompileError(body.place, "the function can end without returning a value")
        self.push(_ZERO[self.signature.type], body.place)
        self.emit(Op.RET, pushes=-1)
        self.emit(Op.END)

    def statement(self, node):
        match node:
            case syntax.Block():
                self.block(node)
            case syntax.Constant():
                self.scope.define(node, self.scope.constant(node.value))
            case syntax.Declaration():
                self.declaration(node)
            case syntax.Assignment():
                self.assignment(node)
            case syntax.Call() if node.name.startswith("_"):
                self.command(node)
            case syntax.Call():
                self.call(node)
                self.emit(Op.POP, pushes=-1)
            case syntax.If():
                self.branch(node)
            case syntax.Loop():
                self.loop(node)
            case syntax.Return():
                self.leave(node)
            case syntax.Print():
                for value in node.values:
                    self.value(value)
                self.emit(Op.PRNT, len(node.values), pushes=-len(node.values))
            case syntax.Keyword() if node.word in _KEYWORDS:
                self.emit(_KEYWORDS[node.word])
            case syntax.Keyword():
                if not self.loops:
                    raise CompileError(node.place, f"'{node.word}' outside a loop")
                self.emit(Op.JMP, self.loops[-1][node.word])

    def block(self, node):
        """Blocks that follow one another share frame entries, as the smaller stacks have few."""
        outer, used = self.scope, self.frame_used
        self.scope = Scope(outer)
        for statement in node.statements:
            self.statement(statement)
        self.scope, self.frame_used = outer, used

    def declaration(self, node):
        length = array_length(node, self.scope)
        self.scope.define(node, Variable(node.type, "local", self.frame_used, length))
        self.frame_used += length or 1
        self.routine.frame_size = max(self.routine.frame_size, self.frame_used)

        targets = self.elements(syntax.Name(node.place, node.name))
        values = node.values or []
        if len(values) > len(targets):
            raise CompileError(node.place, f"too many values for '{node.name}'")
        values = values + [syntax.Literal(node.place, _ZERO[node.type])] * (len(targets) - len(values))
        for target, value in zip(targets, values):
            self.store(target, value)

    def assignment(self, node):
        if not node.operator:
            self.store(node.target, node.value)
        elif _calls(node.target):
            raise CompileError(node.place, f"'{node.operator}=' would run the call in its index twice")
        else:
            self.store(node.target, syntax.Binary(node.place, node.operator, node.target, node.value))

    def store(self, target, value):
        self.value_as(value, self.access(Op.ADDR, target).type)
        self.emit(Op.ASGN, pushes=-1)
        self.emit(Op.POP, pushes=-1)

    def jump_unless(self, condition, label):
        self.integer(condition, "a condition")
        self.emit(Op.FJMP, label, pushes=-1)

    def branch(self, node):
        otherwise, done = Instruction(Op.LABEL), Instruction(Op.LABEL)
        self.jump_unless(node.condition, otherwise if node.otherwise else done)
        self.statement(node.then)
        if node.otherwise:
            self.emit(Op.JMP, done)
            self.routine.code.append(otherwise)
            self.statement(node.otherwise)
        self.routine.code.append(done)

    def loop(self, node):
        start, step, done = (Instruction(Op.LABEL) for _ in range(3))
        self.routine.code.append(start)
        self.jump_unless(node.condition, done)
        self.loops.append({"break": done, "continue": step})
        self.statement(node.body)
        self.loops.pop()
        self.routine.code.append(step)
        if node.step:
            self.statement(node.step)
        self.emit(Op.JMP, start)
        self.routine.code.append(done)

    def leave(self, node):
        type_ = self.signature.type
        if (type_ == "void") != (node.value is None):
            raise CompileError(node.place, "there is no value to return here" if node.value else "return needs a value")
        if node.value:
            self.value_as(node.value, type_)
        else:
            self.push(0, node.place)
        self.emit(Op.RET, pushes=-1)
