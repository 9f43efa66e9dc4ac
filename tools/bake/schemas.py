"""The keys that each content table may have, and what their values must be. A table that is not listed here is only
checked for its names. Add a key here when the game starts to read it."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Kind:
    """A kind of value that depends on something: made by the functions below."""

    tag: str
    argument: object


def Names(table):
    """The name of an entry of another table."""
    return Kind("names", table)


def ListOf(element):
    return Kind("list", element)


def Fields(schema):
    """An object with these keys, as an entry has."""
    return Kind("fields", schema)


def OneOf(texts):
    """One of a few texts."""
    return Kind("one of", texts)


def Either(kinds):
    return Kind("either", kinds)


WORDS = "words"  # {"ja": "…", "en": "…"}
NUMBER = "number"  # a whole number or not
OBJECT = "object"  # checked by whoever reads it
SKILL_BONUS = OneOf(["damage", "bolt", "power"])

SCHEMAS = {
    "カード": {
        "name": str, "en": str, "power": int, "type": Names("タイプ"), "fruits": ListOf(Names("果物")),
        "noEffect": bool, "amount": int, "cost": int, "levelBonus": int, "levelText": ListOf(str), "levelledWith": str,
        "text": WORDS, "terms": ListOf(Names("用語")), "picture": str,
    },
    "スキル": {
        "name": str, "en": str, "text": WORDS, "gamble": WORDS, "statedBuff": bool, "charge": int,
        # The numbers that the text states, {量} to {量4}, each with the run's bonuses that raise it, if any. Only the
        # first may have a fraction: a percentage.
        "amount": NUMBER, "bonus": SKILL_BONUS,
        **{key + suffix: kind for suffix in ("2", "3", "4") for key, kind in (("amount", int), ("bonus", SKILL_BONUS))},
        "turretText": WORDS,  # a cannon's text once the extra turrets stand
        "terms": ListOf(Names("用語")), "picture": str,
    },
    "アイテム": {
        "name": str, "en": str, "amount": int, "amount2": int, "amountOf": Names("カード"), "text": WORDS, "picture": str,
    },
    "ボススキル": {
        "name": str, "en": str, "damage": int, "buff": int, "amount": int, "amount2": int, "text": WORDS,
        "terms": ListOf(Names("用語")), "picture": str,
    },
    "ボス": {
        # "ja" is the name that the player reads, where it is not the one that the run stores.
        "name": str, "ja": str, "en": str, "stage": int, "skills": ListOf(ListOf(Names("ボススキル"))), "text": WORDS,
        "picture": str, "pixels": int,
    },
    "敵": {
        "name": str, "en": str, "power": int, "trueRate": NUMBER, "hardRate": NUMBER, "flags": ListOf(str),
        "damage": int, "buff": int, "trueValue": int, "hardValue": int, "unlisted": bool, "text": WORDS, "picture": str,
    },
    "イベント": {
        "name": str, "title": WORDS, "story": WORDS, "picture": str, "pixels": int, "heart": int, "stakes": ListOf(int),
        "panels": ListOf(Fields({
            "name": str, "price": int, "odds": Either((int, ListOf(int))), "pays": int, "angel": OBJECT, "devil": OBJECT,
            "sells": int, "better": bool, "fallback": ListOf(int), "prices": ListOf(int),
        })),
    },
    "願い": {
        "name": str, "en": str, "grants": str, "rarity": str, "cards": ListOf(str), "amount": int, "text": WORDS,
        "picture": str,
    },
    "宝箱の中身": {
        "name": str, "en": str, "amount": int, "levels": int, "content": str, "text": WORDS, "picture": str,
        "pixels": int,
    },
    "リーダー": {"name": str, "en": str, "text": WORDS, "picture": str, "pixels": int},
    "タイプ": {"name": str, "en": str, "colour": str, "picture": str},
    "果物": {"name": str, "en": str, "picture": str},
    "用語": {"name": str, "en": str, "text": WORDS},
    "モード": {
        "name": str, "en": str, "lastStage": int, "bossRate": NUMBER, "rates": OneOf(("listed", "true", "hard")),
        "handDrain": int, "lifeAfterBoss": bool, "knowsTheMayor": bool, "finalTurnNotice": bool, "text": WORDS,
        "ending": WORDS,
    },
    "エフェクト": {"name": str, "family": str, "colour": str, "size": NUMBER, "rows": int},
    "エフェクトの色": {"name": str, "main": str, "light": str, "dark": str},
    "エフェクトの型": {"name": str, "with": ListOf(str), "emitters": ListOf(OBJECT)},
    "sounds": {"name": str, "what": str, "loudness": NUMBER, "sound": str},
    "クレジット": {"name": str, "en": str, "text": Either((WORDS, str))},
    "お知らせ": {"name": str, "sprite": str, "heading": WORDS, "text": WORDS},
    # a count: the notice says its numbers; values: the player's names for what it may hold, as the save writes it
    "セーブの項目": {"name": str, "text": WORDS, "count": bool, "values": OBJECT},
    "実績": {"name": str, "identifier": str},
    "設定": {"name": str, "value": str, "text": WORDS},  # text: a name that the player reads, in both languages
    "市長のセリフ": {"name": str, "text": WORDS},
    "チュートリアルのセリフ": {"name": str, "text": WORDS, "frames": ListOf(str), "card": str, "low": bool},
    "チュートリアルのミッション": {"name": str, "card": str, "text": WORDS},
    "チュートリアルの盤面": {"name": str, "enemy": str, "power": int, "fruit": str, "card": str},
    "チュートリアルのカード": {"name": str, "power": int},
    "チュートリアルのボススキル": {"name": str, "damage": int},
    "チュートリアルの矢印": {"name": str, "at": str, "drag": str, "from": str, "shift": int},
    "イベントの絵": {"name": str, "picture": str, "pixels": int},
    "進行パネル": {"name": str, "picture": str, "pixels": int},
    "アイコン": {"name": str, "picture": str},
    "particles": {"name": str, "picture": str, "pixels": int, "outline": bool},
}

_KIND_WORDS = {str: "a text in quotes", int: "a whole number", bool: "true or false", NUMBER: "a number",
               WORDS: 'a pair {"ja": …, "en": …}', OBJECT: "an object", type(None): "null"}


def problems(tables):
    """Yields (entry, problem) for every value that its table's schema refuses."""
    names = {table: {entry.name for entry in entries} for table, entries in tables.items()}
    for table, schema in SCHEMAS.items():
        for entry in tables.get(table, []):
            for problem in _refusals(schema, entry.data, names):
                yield entry, problem


def _refusals(schema, fields, names):
    for key, value in fields.items():
        if key not in schema:
            yield f'unknown key "{key}"'
            continue
        problem = _refusal(schema[key], value, names)
        if problem:
            yield f'"{key}": {problem}'


def _refusal(kind, value, names):
    """What is wrong with the value, or None."""
    if not isinstance(kind, Kind):
        return None if _is(kind, value) else f"it must be {_KIND_WORDS[kind]}"
    if kind.tag == "either":
        refusals = [_refusal(k, value, names) for k in kind.argument]
        return None if None in refusals else " or ".join(refusals)
    if kind.tag == "list":
        if not isinstance(value, list):
            return "it must be a list"
        return next(filter(None, (_refusal(kind.argument, element, names) for element in value)), None)
    if kind.tag == "fields":
        if not isinstance(value, dict):
            return "it must be an object"
        return next(_refusals(kind.argument, value, names), None)
    if kind.tag == "one of":
        return None if value in kind.argument else f"it must be one of {', '.join(kind.argument)}"
    if not isinstance(value, str):
        return f"it must name an entry of {kind.argument}"
    return None if value in names.get(kind.argument, ()) else f'"{value}" is not in {kind.argument}'


def _is(kind, value):
    if kind is bool:
        return isinstance(value, bool)
    if kind is int:
        return isinstance(value, int) and not isinstance(value, bool)
    if kind is NUMBER:
        return isinstance(value, (int, float)) and not isinstance(value, bool)
    if kind is WORDS:
        return isinstance(value, dict) and set(value) == {"ja", "en"} and all(isinstance(v, str) for v in value.values())
    if kind is OBJECT:
        return isinstance(value, dict)
    return isinstance(value, kind)
