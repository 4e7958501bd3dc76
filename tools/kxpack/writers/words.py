"""The two members of the word pack, written from the same sources. See docs/formats/messages.md."""

from .. import writer
from .messages import contributions, merge_numbered

# For each category, the game's id of its first word.
FIRST_IDS = {
    "Items": 0,
    "Monsters": 99,
    "Actions": 0,
    "Misc.": 0,
    "Monsters(P)": 500,
    "Monsters(Sp)": 801,
    "Infamous Monsters": 500,
    "Actions_Ex": 2000,
}
SECTIONS = ("singular definite", "singular indefinite", "plural definite", "plural indefinite")
GENDERS = {"masculine": 0, "feminine": 1, "neuter": 2}
MOST_ARTICLES = 255
HIGHEST_ID = 9999


def _article_sets(node):
    """{name: four texts}. The first set is always the one without articles."""
    sets = {"none": [""] * len(SECTIONS)}
    for name, texts in node.only("articles", "words", "from").get("articles").items():
        sets[name] = [text.str() for text in texts.list(len(SECTIONS), len(SECTIONS))]
        if len(sets) > MOST_ARTICLES:
            texts.fail(f"more than {MOST_ARTICLES} sets of articles")
    return sets


def _quoted(node):
    if any(mark in node.str() for mark in '"\r\n'):
        node.fail("a word cannot hold a double quote or a line break")
    return f'"{node.str()}"'


def _word_line(word, set_numbers):
    if not word.is_map:
        word = word.wrap({"one": word})
    one = word.only("one", "many", "articles", "gender")["one"]
    articles = word.get("articles", "none").choice(set_numbers)
    gender = word.get("gender", "masculine").choice(GENDERS)
    return f"W {_quoted(one)},{_quoted(word.get('many', one))},{f'{articles},' * len(SECTIONS)}{gender};"


@writer("words")
def write_words(node, ctx):
    set_numbers = {name: number for number, name in enumerate(_article_sets(node))}
    sources = [source.only(*FIRST_IDS) for source in [node.get("words"), *contributions(node, ctx)]]
    lines = []
    for category, first_id in FIRST_IDS.items():
        words = merge_numbered([part for source in sources for part in source.get(category).one_or_many()], HIGHEST_ID)
        if not words:
            continue
        if min(words) < first_id:
            words[min(words)].fail(f"the ids of {category} begin at {first_id}")
        lines.append(f'WJ "{category}";')
        lines += [_word_line(words.get(id_, node.wrap("")), set_numbers) for id_ in range(first_id, max(words) + 1)]
    return "".join(f"{line}\r\n" for line in lines).encode("utf-8-sig")


@writer("articles")
def write_articles(node, ctx):
    sets = _article_sets(node).values()
    lines = [line for i, name in enumerate(SECTIONS) for line in [f"[[{name}]]", *(texts[i] for texts in sets)]]
    return "".join(f"{line}\r\n" for line in lines).encode()
