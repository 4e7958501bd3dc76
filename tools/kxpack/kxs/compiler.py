"""One script, from its file and includes to its bytes."""

from ..inputs import name_of
from ..node import Node
from . import game, syntax
from .expressions import Conversion, Signature
from .image import Routine, link
from .lexer import CompileError, Place
from .parser import parse
from .scope import Scope, Variable
from .statements import RoutineWriter, array_length


def compile_file(name, ctx):
    """The bytes of the script in the file that `name`, a node or a Path, names."""
    compiler = _Compiler(ctx)
    compiler.read_file(name)
    return compiler.finish()


def compile_text(node, ctx):
    """The bytes of a script written into a YAML source, as a block that begins on the line after its key."""
    compiler = _Compiler(ctx)
    compiler.read(node.str(), Place(node.file, node.line + ("\n" in node.str())))
    return compiler.finish()


def _needs(routine, known):
    """The stack entries and call depth that `routine` needs. A recursive call is counted once."""
    if routine not in known:
        known[routine] = (0, 0)
        calls = [(below, *_needs(callee, known)) for callee, below in routine.calls]
        entries = max([routine.peak] + [below + entries for below, entries, _ in calls])
        known[routine] = (routine.frame_size + entries, max((depth + 1 for _, _, depth in calls), default=0))
    return known[routine]


class _Compiler:
    def __init__(self, ctx):
        self.ctx = ctx
        self.kind = game.KINDS["event"]
        self.scope = Scope(Scope(names=game.constants()))
        self.files = set()
        self.begun = False
        self.global_count = 0
        self.bodies = []  # (signature, parameters, body), compiled once every name is known
        self.programs = {}  # routines by number
        self.places = {}  # where each program's routine was written

    def read_file(self, name):
        path = self.ctx.find(name)
        if path in self.files:
            return
        self.files.add(path)
        data = path.read_bytes()
        try:
            source = data.decode("utf-8-sig")
        except UnicodeDecodeError as error:
            line = data.count(b"\n", 0, error.start) + 1
            raise CompileError(Place(name_of(path), line), "the file is not UTF-8") from None
        self.read(source, Place(name_of(path), 1))

    def read(self, source, start):
        for item in parse(source, start):
            if isinstance(item, syntax.Kind) and self.begun:
                raise CompileError(item.place, "'script' must come first in the script's own file")
            self.begun = True
            self.declare(item)

    def declare(self, item):
        match item:
            case syntax.Kind():
                if item.name not in game.KINDS:
                    raise CompileError(item.place, f"the kinds of script are {', '.join(game.KINDS)}")
                self.kind = game.KINDS[item.name]
                self.scope.outer.names.update(game.kind_constants(self.kind))
            case syntax.Include():
                self.read_file(Node(item.path, item.place.file, item.place.line))
            case syntax.Constant():
                self.scope.define(item, self.scope.constant(item.value))
            case syntax.Declaration():
                if item.length or item.values:
                    raise CompileError(item.place, "a global is no array and has no initial value; it starts as 0")
                self.scope.define(item, Variable(item.type, "global", self.global_count))
                self.global_count += 1
            case syntax.Function():
                parameters = [self.parameter(node, offset) for offset, node in enumerate(item.parameters)]
                signature = self.scope.define(item, Signature(item.type, parameters, Routine()))
                self.bodies.append((signature, item.parameters, item.body))
            case syntax.Program():
                self.program(item)

    def parameter(self, node, offset):
        length = array_length(node, self.scope)
        return Variable(node.type, "reference" if length or node.by_reference else "local", offset, length)

    def program(self, item):
        routine = Routine()
        for node in item.numbers:
            number = self.scope.integer(node, "a program's number", 0)
            if number in self.programs:
                raise CompileError(node.place, f"program {number} is defined twice")
            self.programs[number] = routine
        self.places[routine] = item.place
        self.bodies.append((Signature("void", [], routine), [], item.body))

    def finish(self):
        for table in (self.kind.commands_file, game.CONSTANTS_FILE, *self.kind.constants_files):
            self.ctx.find(table)  # a change to either compiles the script again
        for signature, parameters, body in self.bodies:
            RoutineWriter(signature, self.scope, game.commands(self.kind)).write(parameters, body)
        for signature, _, _ in self.bodies:
            routine = signature.routine
            routine.code = [i for i in routine.code if not isinstance(i, Conversion) or i.needed]
        self.check_limits()
        return link(self.programs, self.global_count)

    def check_limits(self):
        known = {}
        for routine, place in self.places.items():
            entries, depth = _needs(routine, known)
            entries += self.global_count
            if entries > self.kind.stack_entries:
                raise CompileError(place, f"the program needs {entries} stack entries of {self.kind.stack_entries}")
            if depth > self.kind.call_depth:
                raise CompileError(place, f"the program nests {depth} calls; the limit is {self.kind.call_depth}")
