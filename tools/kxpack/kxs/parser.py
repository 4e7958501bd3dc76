"""Tokens to a syntax tree, by recursive descent."""

from . import syntax
from .lexer import CompileError, tokenize

TYPES = ("int", "float", "string")
# Loosest first. Unlike in C, the bit operators bind tighter than comparisons.
PRECEDENCE = [("||",), ("&&",), ("==", "!="), ("<", "<=", ">", ">="), ("|",), ("&",), ("+", "-"), ("*", "/", "%")]


def parse(source, start):
    """The top-level items of one file."""
    return _Parser(tokenize(source, start)).file()


class _Parser:
    def __init__(self, tokens):
        self.tokens = tokens
        self.position = 0

    @property
    def next(self):
        return self.tokens[self.position]

    def accept(self, *kinds):
        token = self.next
        if token.kind not in kinds:
            return None
        self.position += 1
        return token

    def expect(self, *kinds, wanted=None):
        if token := self.accept(*kinds):
            return token
        # A forgotten semicolon belongs to the line before the token that shows it.
        place = self.tokens[self.position - 1].place if kinds == (";",) else self.next.place
        found = self.next.value if self.next.kind == "end" else repr(self.next.value)
        raise CompileError(place, f"expected {wanted or repr(kinds[0])}, found {found}")

    def name(self):
        return self.expect("name", wanted="a name").value

    def closed(self, item, closer=";"):
        self.expect(closer)
        return item

    def separated(self, read):
        items = [read()]
        while self.accept(","):
            items.append(read())
        return items

    def enclosed(self, opener, read, closer):
        self.expect(opener)
        return [] if self.accept(closer) else self.closed(self.separated(read), closer)

    def file(self):
        items = []
        while self.next.kind != "end":
            items += self.top_level()
        return items

    def top_level(self):
        place = self.next.place
        if self.accept("script"):
            return [self.closed(syntax.Kind(place, self.name()))]
        if self.accept("include"):
            return [self.closed(syntax.Include(place, self.expect("text", wanted="a file name in quotes").value))]
        if self.accept("program"):
            return [syntax.Program(place, self.separated(self.expression), self.block())]
        if self.accept("const"):
            return self.constants()
        type_ = self.expect("void", *TYPES, wanted="a program, function, variable, constant or include").kind
        if type_ == "void" or (self.next.kind == "name" and self.tokens[self.position + 1].kind == "("):
            return [syntax.Function(place, type_, self.name(), self.enclosed("(", self.parameter, ")"), self.block())]
        return self.variables(type_)

    def constants(self):
        def constant():
            place, name = self.next.place, self.closed(self.name(), "=")
            return syntax.Constant(place, name, self.expression())

        return self.closed(self.separated(constant))

    def subscript(self):
        return self.closed(self.expression(), "]") if self.accept("[") else None

    def parameter(self):
        type_ = self.expect(*TYPES, wanted="a type")
        by_reference = bool(self.accept("&"))
        return syntax.Declaration(type_.place, type_.kind, self.name(), self.subscript(), by_reference)

    def variables(self, type_):
        def variable():
            node = syntax.Declaration(self.next.place, type_, self.name(), self.subscript())
            if self.accept("="):
                node.values = self.enclosed("{", self.expression, "}") if node.length else [self.expression()]
            return node

        return self.closed(self.separated(variable))

    def block(self):
        block = syntax.Block(self.expect("{").place, [])
        while not self.accept("}"):
            if self.next.kind == "end":
                raise CompileError(block.place, "this '{' is never closed")
            block.statements += self.statement()
        return block

    def body(self):
        return syntax.Block(self.next.place, self.statement())

    def condition(self):
        self.expect("(")
        return self.closed(self.expression(), ")")

    def statement(self):
        """A list, since one declaration may name several variables."""
        place = self.next.place
        if self.next.kind == "{":
            return [self.block()]
        if self.accept("const"):
            return self.constants()
        if self.accept("if"):
            return [syntax.If(place, self.condition(), self.body(), self.body() if self.accept("else") else None)]
        if self.accept("while"):
            return [syntax.Loop(place, self.condition(), self.body())]
        if self.accept("for"):
            return [self.for_loop(place)]
        if self.accept("return"):
            return [self.closed(syntax.Return(place, None if self.next.kind == ";" else self.expression()))]
        if self.accept("print"):
            return [self.closed(syntax.Print(place, self.enclosed("(", self.expression, ")")))]
        if word := self.accept("break", "continue", "exit", "suspend", "skip_point"):
            return [self.closed(syntax.Keyword(place, word.kind))]
        return self.simple_statement()

    def simple_statement(self):
        if type_ := self.accept(*TYPES):
            return self.variables(type_.kind)
        return [] if self.accept(";") else [self.closed(self.action())]

    def for_loop(self, place):
        self.expect("(")
        start = self.simple_statement()
        condition = self.closed(syntax.Literal(place, 1) if self.next.kind == ";" else self.expression())
        step = self.closed(None if self.next.kind == ")" else self.action(), ")")
        return syntax.Block(place, [*start, syntax.Loop(place, condition, self.body(), step)])

    def action(self):
        """A call or an assignment."""
        target = self.named(self.expect("name", wanted="a statement"))
        if isinstance(target, syntax.Call):
            return target
        sign = self.expect("=", "+=", "-=", "*=", "/=", "%=", "++", "--").kind
        value = syntax.Literal(target.place, 1) if sign in ("++", "--") else self.expression()
        return syntax.Assignment(target.place, target, None if sign == "=" else sign[0], value)

    def named(self, token):
        if self.next.kind == "(":
            return syntax.Call(token.place, token.value, self.enclosed("(", self.argument, ")"))
        return syntax.Name(token.place, token.value, self.subscript())

    def argument(self):
        if sign := self.accept("&"):
            return syntax.Address(sign.place, syntax.Name(sign.place, self.name(), self.subscript()))
        return self.expression()

    def expression(self, level=0):
        if level == len(PRECEDENCE):
            return self.operand()
        left = self.expression(level + 1)
        while sign := self.accept(*PRECEDENCE[level]):
            left = syntax.Binary(sign.place, sign.kind, left, self.expression(level + 1))
        return left

    def operand(self):
        if token := self.accept("-", "!"):
            return syntax.Unary(token.place, token.kind, self.operand())
        if token := self.accept("int", "float", "sin", "cos"):
            return syntax.Unary(token.place, token.kind, self.condition())
        if token := self.accept("integer", "real", "text"):
            return syntax.Literal(token.place, token.value)
        if token := self.accept("true", "false"):
            return syntax.Literal(token.place, int(token.kind == "true"))
        if self.next.kind == "(":
            return self.condition()
        return self.named(self.expect("name", wanted="a value"))
