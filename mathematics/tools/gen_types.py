#!/usr/bin/env python3
"""Generates the headers of the boolean, signed, unsigned and real vector and matrix types.

Input: one small table per type under mathematics/tools/types/*.json (lanes or shape, splitting
constructors, conversions, statics, hash constants, text template). Output: one header per type under
mathematics/include/Pellum/Mathematics/; the Math members that repeat per type, generated over all the
tables into MathHashWide.h (HashWide), MathShortcuts.h (the construction and conversion shortcuts) and
MathTranspose.h (Transpose); and the list of swizzles that the swizzle test walks through,
tests/mathematics/gen_swizzle_cases.inc. The generated members only spell out the lanes; the rule of each
lane operation lives once, hand-written, in BoolLanes.h, IntLanes.h, UIntLanes.h and FloatLanes.h, and the
rule of each lane crossing between the families in LaneConversions.h.

    python3 mathematics/tools/gen_types.py            write the files into the repository
    python3 mathematics/tools/gen_types.py --out DIR  write them under DIR instead (same relative paths)
    python3 mathematics/tools/gen_types.py --check    regenerate into a temporary folder and compare with the
                                                      repository; exit status 1 (and a diff) when stale

Every generated file is laid out by clang-format under the repository's .clang-format (the same check that
`clang-format --dry-run --Werror` makes of the hand-written files), so clang-format is needed to generate and
to check: --clang-format PROGRAM, else $CLANG_FORMAT, else clang-format on the PATH (Debian package
clang-format). Without it the generator stops with exit status 2. The generator's own line breaking aims at
the same column limit; clang-format settles the rest.

A table holds:
    type      the type's name (Bool3, Int4x4, UInt2, Float3X3, ...). The table and the header are named after
              the type's unit, which is the name with a lower-case x (Float3X3 lives in Float3x3.h)
    family    "bool", "int", "uint" or "float" (SoftFloat lanes)
    lanes     a vector's lane fields, in order (Bool2's are X, Y; the swizzles use lower-case letters)
    splits    a vector's splitting constructors, each the list of its parts, e.g. ["x", "yz", "w"]
    rows, columns    a matrix's shape (its columns are the family's vector of `rows` lanes)
    conversions      the one-argument constructors from the other scalars and the same-shape types of the
              other families, each "implicit" (a converting constructor), "explicit" (an explicit
              conversion) or "constructor" (a constructor but no conversion; in C++ also an explicit
              constructor). Keys: bool, Bool (the mask), int, Int, uint, UInt, SoftFloat, Float; the family's
              own scalar is the broadcast constructor and must be "implicit"
    softfloat_rule   (unsigned types only) "unsigned" (default) or "signed": the lane rule of the constructor
              from one SoftFloat
    statics   [] or ["zero"], or ["identity", "zero"] for the square numeric matrices
    hash      {"base": ..., "terms": [...]}: one term per element in memory order (column by column);
              multipliers for the numeric types (odd primes, none repeated), deltas for the boolean types
              (even, non-zero). Where the published tables give no constants (most unsigned and real matrices)
              the table holds odd primes drawn once at random with none repeated in the type; the bases of
              Float2x3 and Float3X3 are the ones their published hash codes of `zero` imply, and Float3X3's
              diagonal multipliers are chosen so that `identity` hashes to its published value
    hash_wide {"base": ..., "terms": [...]}: the constants of HashWide, separate from those of Hash. Numeric
              types: one base shared by every result lane and one multiplier per element in memory order
              (odd primes, none repeated, base included). Boolean types: "base" is the list of one base per
              result lane (row), "terms" one even, non-zero delta per element in memory order (a boolean
              vector's published "true" value of lane i is base i + delta i). Where the published tables give
              none, the constants were drawn once at random under these rules
    text      the text template; placeholder {k} is element k in row-by-row order
    extend    optional hand-written members: {"includes": [headers included before the struct, for what the
              members' declarations name], "declare": [names of types to forward-declare before the struct],
              "members": header included inside the struct (member declarations), "definitions": header
              included after the generated definitions}; the headers live beside the generated ones

Python 3 standard library only.
"""

import argparse
import difflib
import itertools
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

TOOL = "mathematics/tools/gen_types.py"
INCLUDE_DIR = "mathematics/include/Pellum/Mathematics"
TYPES_DIR = "mathematics/tools/types"
SWIZZLE_CASES = "tests/mathematics/gen_swizzle_cases.inc"
BANNER_MARK = "Generated by " + TOOL
LETTERS = "xyzw"
WIDTH = 110  # the column limit of the repository's .clang-format
STYLE_FILE = ".clang-format"


class TableError(Exception):
    pass


# --- families ------------------------------------------------------------------------------------------------

FAMILIES = {
    "bool": {
        "scalar": "bool",
        "param": "BoolLanes::Scalar auto",
        "ns": "BoolLanes",
        "prefix": "Bool",
        "one": "true",
        "zero": "false",
        "init": " = false",
        "what": "boolean",
    },
    "int": {
        "scalar": "int32_t",
        "param": "IntLanes::Scalar auto",
        "ns": "IntLanes",
        "prefix": "Int",
        "one": "1",
        "zero": "0",
        "init": " = 0",
        "what": "signed 32-bit integer",
    },
    "uint": {
        "scalar": "uint32_t",
        "param": "UIntLanes::Scalar auto",
        "ns": "UIntLanes",
        "prefix": "UInt",
        "one": "1u",
        "zero": "0u",
        "init": " = 0u",
        "what": "unsigned 32-bit integer",
    },
    "float": {
        # SoftFloat converts from nothing implicitly, so a plain SoftFloat parameter admits exactly SoftFloat.
        "scalar": "SoftFloat",
        "param": "SoftFloat",
        "ns": "FloatLanes",
        "prefix": "Float",
        "one": "SoftFloat::One()",
        "zero": "SoftFloat::Zero()",
        "init": "",
        "what": "real (SoftFloat)",
    },
}
NUMERIC = ("int", "uint", "float")
# The shift counts and the indexes are int32 in every family.
COUNT_PARAM = FAMILIES["int"]["param"]

# (operator, lane rule) of the binary operators that give a value of the same type.
INTEGER_BINARY = [("*", "Mul"), ("+", "Add"), ("-", "Sub"), ("/", "Div"), ("%", "Rem"),
                  ("&", "And"), ("|", "Or"), ("^", "Xor")]
BINARY = {
    "bool": [("&", "And"), ("|", "Or"), ("^", "Xor")],
    "int": INTEGER_BINARY,
    "uint": INTEGER_BINARY,
    "float": [("*", "Mul"), ("+", "Add"), ("-", "Sub"), ("/", "Div"), ("%", "Rem")],
}
# (operator, lane rule) of the binary operators that give the mask type.
ORDERED_COMPARE = [("<", "Lt"), ("<=", "Le"), (">", "Gt"), (">=", "Ge"), ("==", "Eq"), ("!=", "Ne")]
COMPARE = {
    "bool": [("==", "Eq"), ("!=", "Ne")],
    "int": ORDERED_COMPARE,
    "uint": ORDERED_COMPARE,
    "float": ORDERED_COMPARE,
}
# (operator, lane rule or None for the identity) of the unary operators.
INTEGER_UNARY = [("-", "Neg"), ("+", None), ("~", "Not")]
UNARY = {
    "bool": [("!", "Not")],
    "int": INTEGER_UNARY,
    "uint": INTEGER_UNARY,
    "float": [("-", "Neg")],
}
SHIFTS = {"int": [("<<", "Shl"), (">>", "Shr")], "uint": [("<<", "Shl"), (">>", "Shr")]}
STEPS = {"int": [("++", "Inc"), ("--", "Dec")], "uint": [("++", "Inc"), ("--", "Dec")]}

# The conversion sources, in declaration order: (table key, source family, same shape as the target?).
SOURCES = [("bool", "bool", False), ("Bool", "bool", True), ("int", "int", False), ("Int", "int", True),
           ("uint", "uint", False), ("UInt", "uint", True), ("SoftFloat", "float", False), ("Float", "float", True)]
SCALAR_KEY = {"bool": "bool", "int": "int", "uint": "uint", "float": "SoftFloat"}
KINDS = ("implicit", "explicit", "constructor")

# The lane rule that takes a lane of the source family into the target family.
CONVERT = {
    ("int", "bool"): "IntLanes::FromBool",
    ("uint", "bool"): "UIntLanes::FromBool",
    ("float", "bool"): "FloatLanes::FromBool",
    ("int", "uint"): "LaneConversions::SignedFromUnsigned",
    ("int", "float"): "LaneConversions::SignedFromReal",
    ("uint", "int"): "LaneConversions::UnsignedFromSigned",
    ("uint", "float"): "LaneConversions::UnsignedFromReal",
    ("float", "int"): "LaneConversions::RealFromSigned",
    ("float", "uint"): "LaneConversions::RealFromUnsigned",
}
SIGNED_RULE_FROM_REAL = "LaneConversions::UnsignedFromRealBySignedRule"

# What the constructor from each source does to a lane, as the comment above it says.
CONVERSION_COMMENTS = {
    ("int", "bool"): "1 where true, 0 where false.",
    ("uint", "bool"): "1 where true, 0 where false.",
    ("float", "bool"): "SoftFloat::One where true, SoftFloat::Zero (+0) where false.",
    ("int", "uint"): "The 32 bits of v read as int32 (0xFFFFFFFF gives -1).",
    ("uint", "int"): "The 32 bits of v read as uint32 (-1 gives 0xFFFFFFFF).",
    ("int", "float"): "The signed lane rule: SoftFloat's conversion to int32 (truncation toward zero, 0 for NaN, "
                      "the infinities and magnitudes below 1, wrapping from 2^31 on).",
    ("uint", "float"): "The unsigned lane rule: truncation toward zero, 0 for NaN, a negative value keeps the "
                       "two's-complement bits of its truncation down to -2^31, saturation at -2^31 and 2^32 - 1.",
    ("float", "int"): "SoftFloat's conversion from int32 (exact up to 2^24, the low bits dropped above).",
    ("float", "uint"): "The 32 bits read as int32, then converted as an int32 (0xFFFFFFFF gives -1).",
}
SIGNED_RULE_COMMENT = ("The signed lane rule, its 32 bits read as uint32 (this shape's exception: no saturation, "
                       "+inf gives 0); a real matrix converts by the unsigned rule.")


def is_prime(n):
    if n < 2:
        return False
    small = (2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37)
    for p in small:
        if n % p == 0:
            return n == p
    d, s = n - 1, 0
    while d % 2 == 0:
        d //= 2
        s += 1
    for a in small:
        x = pow(a, d, n)
        if x in (1, n - 1):
            continue
        for _ in range(s - 1):
            x = x * x % n
            if x == n - 1:
                break
        else:
            return False
    return True


def vector_name(family, n):
    return f"{FAMILIES[family]['prefix']}{n}"


def matrix_name(family, rows, columns):
    # Only the square real matrices carry a capital X.
    x = "X" if family == "float" and rows == columns else "x"
    return f"{FAMILIES[family]['prefix']}{rows}{x}{columns}"


def unit_of(name):
    """The unit (table and header name) of a type: its name with a lower-case x."""
    return name.replace("X", "x")


# --- the tables ----------------------------------------------------------------------------------------------

class Type:
    """One row of the input: a vector (lanes) or a matrix (rows x columns) of one family."""

    def __init__(self, table, path):
        self.path = path
        self.name = table["type"]
        self.unit = unit_of(self.name)
        self.family = table["family"]
        if self.family not in FAMILIES:
            raise TableError(f"{path}: unknown family {self.family!r}")
        self.fam = FAMILIES[self.family]
        self.statics = table["statics"]
        self.base = int(table["hash"]["base"], 16)
        self.terms = [int(t, 16) for t in table["hash"]["terms"]]
        wide = table["hash_wide"]
        base = wide["base"]
        self.wide_base = [int(b, 16) for b in base] if isinstance(base, list) else int(base, 16)
        self.wide_terms = [int(t, 16) for t in wide["terms"]]
        self.text = table["text"]
        self.conversions = table.get("conversions", {})
        self.softfloat_rule = table.get("softfloat_rule", "unsigned")
        self.extend = table.get("extend", {})
        if "lanes" in table:
            self.kind = "vector"
            self.fields = table["lanes"]
            self.n = len(self.fields)
            self.letters = LETTERS[: self.n]
            self.splits = table["splits"]
            expected = vector_name(self.family, self.n)
        else:
            self.kind = "matrix"
            self.rows = table["rows"]
            self.columns = table["columns"]
            self.n = self.rows * self.columns
            expected = matrix_name(self.family, self.rows, self.columns)
        if self.name != expected:
            raise TableError(f"{path}: a {self.family} {self.kind} of this shape is named {expected}")

    @property
    def scalar(self):
        return self.fam["scalar"]

    @property
    def param(self):
        return self.fam["param"]

    @property
    def ns(self):
        return self.fam["ns"]

    @property
    def numeric(self):
        return self.family in NUMERIC

    def same_shape(self, family):
        """The type of this shape in another family (the mask is the boolean one)."""
        if self.kind == "vector":
            return vector_name(family, self.n)
        return matrix_name(family, self.rows, self.columns)

    def mask(self):
        """The boolean type of the same shape that the comparisons give."""
        return self.same_shape("bool")

    def column(self):
        return vector_name(self.family, self.rows)

    def sibling(self, n):
        return vector_name(self.family, n)

    def foreign(self):
        """The same-shape types of the other numeric families, which this type converts from."""
        if not self.numeric:
            return []
        return [self.same_shape(f) for f in NUMERIC if f != self.family]

    def conversion_sources(self):
        """(key, source family, same shape?, kind) of every one-argument conversion constructor, in order."""
        out = []
        for key, family, shaped in SOURCES:
            if key == SCALAR_KEY[self.family] or (shaped and family == self.family):
                continue
            if key in self.conversions:
                out.append((key, family, shaped, self.conversions[key]))
        return out


def load_types(root):
    folder = os.path.join(root, TYPES_DIR)
    types = {}
    for entry in sorted(os.listdir(folder)):
        if not entry.endswith(".json"):
            continue
        path = os.path.join(TYPES_DIR, entry)
        with open(os.path.join(folder, entry), encoding="utf-8") as f:
            t = Type(json.load(f), path)
        if entry != t.unit + ".json":
            raise TableError(f"{path}: the table of {t.name} must be named {t.unit}.json")
        if t.name in types:
            raise TableError(f"{path}: a second table of {t.name}")
        types[t.name] = t
    for t in types.values():
        validate(t, types, root)
    return types


def expected_template(t):
    """The text template of the type: its name with a lower-case x, the elements row by row (", " inside a row,
    ",  " between rows), every real element followed by the letter f."""
    suffix = "f" if t.family == "float" else ""
    if t.kind == "vector":
        body = ", ".join(f"{{{k}}}{suffix}" for k in range(t.n))
    else:
        body = ",  ".join(", ".join(f"{{{i * t.columns + j}}}{suffix}" for j in range(t.columns))
                          for i in range(t.rows))
    return f"{t.unit}({body})"


def validate(t, types, root):
    where = t.path
    if len(t.terms) != t.n:
        raise TableError(f"{where}: {len(t.terms)} hash terms for {t.n} lanes")
    if t.numeric:
        for value in [t.base] + t.terms:
            if value % 2 == 0 or not is_prime(value):
                raise TableError(f"{where}: hash constant 0x{value:08X} is not an odd prime")
        if len(set([t.base] + t.terms)) != t.n + 1:
            raise TableError(f"{where}: a hash constant repeats")
    else:
        for value in t.terms:
            if value == 0 or value % 2 != 0:
                raise TableError(f"{where}: hash delta 0x{value:08X} is not even and non-zero")
    validate_hash_wide(t)
    if t.text != expected_template(t):
        raise TableError(f"{where}: the text template must be {expected_template(t)!r}")
    allowed_statics = ["zero"] if t.numeric else []
    if t.kind == "matrix" and t.numeric and t.rows == t.columns:
        allowed_statics = ["identity", "zero"]
    if t.statics != allowed_statics and t.statics != []:
        raise TableError(f"{where}: statics must be {allowed_statics} (identity before zero) or none")
    validate_conversions(t)
    if t.kind == "vector":
        if len(t.fields) not in (2, 3, 4) or [f.lower() for f in t.fields] != list(t.letters):
            raise TableError(f"{where}: lanes must be x, y(, z(, w)) in this order")
        for parts in t.splits:
            if "".join(parts) != t.letters or len(parts) < 2 or all(len(p) == 1 for p in parts):
                raise TableError(f"{where}: splitting constructor {parts} must cut {t.letters} into parts")
            for p in parts:
                if len(p) > 1 and t.sibling(len(p)) not in types:
                    raise TableError(f"{where}: no table for {t.sibling(len(p))}")
    else:
        for needed in (t.column(), t.mask()):
            if needed not in types:
                raise TableError(f"{where}: no table for {needed}")
    for needed in [t.mask()] + t.foreign() if t.numeric else []:
        if needed not in types:
            raise TableError(f"{where}: no table for {needed}")
    for header in [t.extend.get("members"), t.extend.get("definitions")] + list(t.extend.get("includes", [])):
        if header is not None and not os.path.isfile(os.path.join(root, INCLUDE_DIR, header)):
            raise TableError(f"{where}: the hand-written header {header} is not in {INCLUDE_DIR}")
    unknown = set(t.extend) - {"includes", "declare", "members", "definitions"}
    if unknown:
        raise TableError(f"{where}: unknown extension keys {sorted(unknown)}")


def validate_hash_wide(t):
    where = t.path
    if len(t.wide_terms) != t.n:
        raise TableError(f"{where}: {len(t.wide_terms)} hash_wide terms for {t.n} elements")
    if t.numeric:
        values = [t.wide_base] + t.wide_terms
        for value in values:
            if not isinstance(value, int) or value % 2 == 0 or not is_prime(value):
                raise TableError(f"{where}: hash_wide constant {value!r} is not an odd prime")
        if len(set(values)) != len(values):
            raise TableError(f"{where}: a hash_wide constant repeats")
    else:
        rows = t.n if t.kind == "vector" else t.rows
        if not isinstance(t.wide_base, list) or len(t.wide_base) != rows:
            raise TableError(f"{where}: hash_wide needs one base per result lane ({rows})")
        for value in t.wide_terms:
            if value == 0 or value % 2 != 0:
                raise TableError(f"{where}: hash_wide delta 0x{value:08X} is not even and non-zero")


def validate_conversions(t):
    where = t.path
    own = SCALAR_KEY[t.family]
    if t.numeric:
        expected = {key for key, family, shaped in SOURCES if not (shaped and family == t.family)}
    else:
        expected = {own}
    if set(t.conversions) != expected:
        raise TableError(f"{where}: conversions must list exactly {sorted(expected)}")
    for key, kind in t.conversions.items():
        if kind not in KINDS:
            raise TableError(f"{where}: conversion from {key} is {kind!r}, not one of {KINDS}")
    if t.conversions[own] != "implicit":
        raise TableError(f"{where}: the broadcast from {own} is the implicit conversion")
    if t.softfloat_rule not in ("unsigned", "signed") or (t.family != "uint" and t.softfloat_rule != "unsigned"):
        raise TableError(f"{where}: softfloat_rule is for the unsigned types only, 'unsigned' or 'signed'")


# --- text helpers --------------------------------------------------------------------------------------------

def fill(first, items, sep, last, cont, width=WIDTH):
    """first + the items joined by sep + last, broken greedily into lines of at most `width` columns; a
    continuation line starts with cont. An item is never split."""
    lines = []
    current = first
    for i, item in enumerate(items):
        piece = item + (sep if i < len(items) - 1 else last)
        if len(current) + len(piece.rstrip()) > width and current.strip():
            lines.append(current.rstrip())
            current = cont
        current += piece
    lines.append(current)
    return lines


def braced(values):
    """The pieces of a braced list `{a, b, c}` for `fill`, so that a wrap may fall inside it."""
    values = list(values)
    if len(values) == 1:
        return ["{" + values[0] + "}"]
    return ["{" + values[0]] + values[1:-1] + [values[-1] + "}"]


def function(indent, signature, body):
    """A function whose body is `body` (lines without indentation; continuations begin with blanks): on one
    line when it fits, else the body on its own lines."""
    if len(body) == 1:
        one = f"{indent}{signature} {{ {body[0]} }}"
        if len(one) <= WIDTH:
            return [one]
    inner = indent + "    "
    return [f"{indent}{signature} {{"] + [inner + line for line in body] + [f"{indent}}}"]


def returns(indent, head, args):
    """The body lines of `return head(args);` for a function at `indent`."""
    return fill(f"return {head}(", args, ", ", ");", " " * 8, WIDTH - len(indent) - 4)


def returns_all(indent, conditions):
    """The body lines of `return a && b && ...;` for a function at `indent`."""
    return fill("return ", conditions, " && ", ";", " " * 7, WIDTH - len(indent) - 4)


def constructor(indent, head, params, inits, trailing=" noexcept"):
    """`head(params) noexcept : inits {}` on one line when it fits, else the initialisers on their own lines."""
    one = f"{indent}{head}({', '.join(params)}){trailing} : {', '.join(inits)} {{}}"
    if len(one) <= WIDTH:
        return [one]
    lines = fill(f"{indent}{head}(", params, ", ", f"){trailing}", indent + " " * 8)
    lines += fill(f"{indent}    : ", inits, ", ", " {}", indent + "      ")
    return lines


def comment(indent, text):
    """`text` as // comment lines of at most WIDTH columns."""
    return fill(f"{indent}// ", text.split(" "), " ", "", f"{indent}// ")


def hexu(value):
    return f"0x{value:08X}u"


def banner_of(source):
    """The first lines of a generated file made from `source` (a table, or all of them)."""
    return [
        f"// {BANNER_MARK} from {TYPES_DIR}/{source}. Do not edit:",
        f"// change the table or the generator and run `python3 {TOOL}`.",
    ]


def banner(t):
    return banner_of(f"{t.unit}.json")


# --- swizzles ------------------------------------------------------------------------------------------------

def swizzle_names(n):
    """Getter names in order of length, then lane order; a name is writable when no letter repeats."""
    letters = LETTERS[:n]
    for length in (2, 3, 4):
        for combo in itertools.product(letters, repeat=length):
            name = "".join(combo)
            yield name, len(set(name)) == length


# --- what vectors and matrices share ------------------------------------------------------------------------

def field_of(types, type_name, letter):
    return types[type_name].fields[LETTERS.index(letter)]


def parts_of(t):
    """The fields a member works through: a vector's lanes, a matrix's columns."""
    return t.fields if t.kind == "vector" else [f"c{j}" for j in range(t.columns)]


def header_of(types, name):
    return f"<Pellum/Mathematics/{types[name].unit}.h>"


def includes(t, types):
    own = [header_of(types, t.column())] if t.kind == "matrix" else []
    if t.numeric:
        own.append(header_of(types, t.mask()))
    rules = ["BoolLanes"]
    if t.numeric:
        rules = ["BoolLanes", t.ns, "IntLanes", "UIntLanes", "LaneConversions"]
    library = [f"<Pellum/Mathematics/{h}.h>" for h in dict.fromkeys(rules + ["Lanes", "Object"])]
    library += [f"<Pellum/Mathematics/{h}>" for h in t.extend.get("includes", [])]
    if t.numeric:
        library.append("<Pellum/Mathematics/SoftFloat.h>")
    standard = ["<cstdint>", "<string>"] + (["<string_view>"] if t.numeric else []) + ["<type_traits>"]
    return [f"#include {h}" for h in own + library] + [""] + [f"#include {h}" for h in standard]


def operators(t):
    """The operators, as hidden friends (found through the operands' type only) and compound assignments."""
    T, P, NS = t.name, t.param, t.ns
    ind = "    "
    parts = parts_of(t)
    vector = t.kind == "vector"
    out = []
    where = "lane-wise" if vector else "element-wise (column by column)"
    out.append(f"{ind}// --- {where} operators: value with value or scalar, scalar with value ---")

    def binary(op, rule, result):
        forms = [(f"{T} lhs, {T} rhs", "lhs.{p}", "rhs.{p}"),
                 (f"{T} lhs, {P} rhs", "lhs.{p}", "rhs"),
                 (f"{P} lhs, {T} rhs", "lhs", "rhs.{p}")]
        for params, left, right in forms:
            if vector:
                args = [f"{NS}::{rule}({left.format(p=p)}, {right.format(p=p)})" for p in parts]
            else:
                args = [f"{left.format(p=p)} {op} {right.format(p=p)}" for p in parts]
            out.extend(function(ind, f"friend constexpr {result} operator{op}({params}) noexcept",
                                returns(ind, result, args)))

    for op, rule in BINARY[t.family]:
        binary(op, rule, T)
    for op, rule in COMPARE[t.family]:
        binary(op, rule, t.mask())
    for op, rule in UNARY[t.family]:
        signature = f"friend constexpr {T} operator{op}({T} val) noexcept"
        if rule is None:
            out.extend(function(ind, signature, ["return val;"]))
            continue
        args = [f"{NS}::{rule}(val.{p})" if vector else f"{op}val.{p}" for p in parts]
        out.extend(function(ind, signature, returns(ind, T, args)))
    for op, rule in SHIFTS.get(t.family, []):
        out.append(f"{ind}// Every {'lane' if vector else 'element'} shifted by n & 31.")
        args = [f"{NS}::{rule}(val.{p}, n)" if vector else f"val.{p} {op} n" for p in parts]
        out.extend(function(ind, f"friend constexpr {T} operator{op}({T} val, {COUNT_PARAM} n) noexcept",
                            returns(ind, T, args)))
    for op, rule in STEPS.get(t.family, []):
        steps = [f"{p} = {NS}::{rule}({p});" if vector else f"{op}{p};" for p in parts]
        out.extend(function(ind, f"constexpr {T}& operator{op}() noexcept",
                            fill("", steps + ["return *this;"], " ", "", "", WIDTH - 8)))
        out.extend(function(ind, f"constexpr {T} operator{op}(int) noexcept",
                            [f"const {T} before = *this;", f"{op}*this;", "return before;"]))
    out.append("")
    out.append(f"{ind}// Compound assignment through the operators above.")
    for op, _ in BINARY[t.family]:
        out.append(f"{ind}constexpr {T}& operator{op}=({T} rhs) noexcept {{ return *this = *this {op} rhs; }}")
    for op, _ in SHIFTS.get(t.family, []):
        out.append(f"{ind}constexpr {T}& operator{op}=({COUNT_PARAM} n) noexcept {{ return *this = *this {op} n; }}")
    out.append("")
    return out


def indexer(t):
    ind = "    "
    if t.kind == "vector":
        out = [f"{ind}// --- indexer: lane `index` (0 is x); another index throws std::out_of_range ---"]
        forms = [(f"{t.scalar}&", ""), (t.scalar, " const")]
        count = t.n
    else:
        V = t.column()
        out = [f"{ind}// --- indexer: column `index` by reference; another index throws std::out_of_range ---"]
        forms = [(f"{V}&", ""), (f"const {V}&", " const")]
        count = t.columns
    for result, const in forms:
        out.append(f"{ind}constexpr {result} operator[](Lanes::Int32Arg auto index){const} {{")
        out.append(f"{ind}    switch (index) {{")
        for i, name in enumerate(parts_of(t)):
            out.append(f"{ind}        case {i}: return {name};")
        out.append(f"{ind}        default: Lanes::ThrowIndexOutOfRange(index, {count});")
        out.append(f"{ind}    }}")
        out.append(f"{ind}}}")
    out.append("")
    return out


def equality_hash_text_declarations(t):
    T = t.name
    ind = "    "
    parts = parts_of(t)
    same = [f"{p} == rhs.{p}" for p in parts] if t.kind == "vector" else [f"{p}.Equals(rhs.{p})" for p in parts]
    out = [f"{ind}// --- equality, hash code, text ---"]
    if t.family == "float":
        out.append(f"{ind}// SoftFloat's == lane by lane in storage order, stopping at the first unequal lane: a NaN")
        out.append(f"{ind}// lane makes the value unequal to itself, and +0 equals -0 (which the hash tells apart).")
    out += function(ind, f"constexpr bool Equals({T} rhs) const noexcept", returns_all(ind, same))
    out.append(f"{ind}// The box must hold {article(T)} {T}: empty throws NullReferenceException, another type "
               "InvalidCastException.")
    out.append(f"{ind}bool Equals(const Object& o) const {{ return Equals(o.Unbox<{T}>()); }}")
    out.append(f"{ind}constexpr int32_t GetHashCode() const noexcept;")
    out.append(f"{ind}std::string ToString() const;")
    if t.numeric:
        out.append(f"{ind}std::string ToString(std::string_view format, const text::Culture* provider) const;")
    return out


def extension_members(t):
    header = t.extend.get("members")
    if header is None:
        return []
    return ["", "    // --- hand-written members ---", f"#include <Pellum/Mathematics/{header}>"]


def statics_and_hash(t, types):
    T = t.name
    out = []
    for s in t.statics:
        if s == "zero":
            out.append(f"inline constexpr {T} {T}::zero{{}};")
        elif s == "identity":
            V = t.column()
            one, zero = t.fam["one"], t.fam["zero"]
            cols = [f"{V}({', '.join(one if i == j else zero for i in range(t.rows))})" for j in range(t.columns)]
            out += fill(f"inline constexpr {T} {T}::identity{{", cols, ", ", "};", " " * 8)
    if t.statics:
        out.append("")
    out.append(f"static_assert(std::is_trivially_copyable_v<{T}> && std::is_standard_layout_v<{T}>);")
    out.append(f"static_assert(sizeof({T}) == {t.n} * sizeof({t.scalar}), \"the lanes lie one after the other\");")
    out.append("")
    out.append("namespace Math {")
    out.append("")
    if t.family == "bool":
        out.append(f"// Hash of {article(T)} {T}: the base plus the delta of every true element, in memory order, modulo 2^32.")
        table = "delta"
    else:
        bits = "raw bits(e)" if t.family == "float" else "bits(e)"
        out += comment("", f"Hash of {article(T)} {T}: the base plus K(e) * {bits} over the elements in memory order, "
                           "modulo 2^32.")
        table = "k"
    out.append(f"constexpr uint32_t Hash(::Pellum::Mathematics::{T} v) noexcept {{")
    first = f"    constexpr uint32_t {table}[] = {{"
    out += fill(first, [hexu(k) for k in t.terms], ", ", "};", " " * len(first))
    out += fill(f"    return {t.ns}::Hash(", [hexu(t.base), table] + braced(f"v.{l}" for l in memory_order(t, types)),
                ", ", ");", " " * 8)
    out.append("}")
    out.append("")
    out.append("}  // namespace Math")
    out.append("")
    return out


def memory_order(t, types):
    if t.kind == "vector":
        return list(t.fields)
    col_fields = types[t.column()].fields
    return [f"c{j}.{col_fields[i]}" for j in range(t.columns) for i in range(t.rows)]


def placeholder_order(t, types):
    if t.kind == "vector":
        return list(t.fields)
    col_fields = types[t.column()].fields
    return [f"c{k % t.columns}.{col_fields[k // t.columns]}" for k in range(t.n)]


def hash_code_and_text(t, types):
    T = t.name
    lanes = braced(placeholder_order(t, types))
    out = [f"constexpr int32_t {T}::GetHashCode() const noexcept {{ return static_cast<int32_t>(Math::Hash(*this)); }}",
           ""]
    templ, local = template_literal(t.text)
    if t.family == "bool":
        out.append(f"inline std::string {T}::ToString() const {{")
        out += local
        out += fill("    return Lanes::FillTemplate(", [templ] + lanes, ", ", ");", " " * 8)
        out.append("}")
    else:
        out.append(f"inline std::string {T}::ToString() const {{ return ToString(std::string_view{{}}, nullptr); }}")
        out.append("")
        out.append(f"inline std::string {T}::ToString(std::string_view format, const text::Culture* provider) const {{")
        out += local
        out += fill(f"    return {t.ns}::Text(", [templ, "format", "provider"] + lanes, ", ", ");", " " * 8)
        out.append("}")
    out.append("")
    return out


def template_literal(text):
    """The template as a string literal argument, and the lines that declare it first when the literal is too
    long for one argument line: then it becomes a local constant written as adjacent literals, row by row."""
    literal = json.dumps(text)
    if len(literal) + 10 <= WIDTH:
        return literal, []
    rows = text.split(",  ")
    pieces = [json.dumps(row + (",  " if i < len(rows) - 1 else "")) for i, row in enumerate(rows)]
    lines = ["    constexpr std::string_view templ ="]
    current = " " * 8
    for piece in pieces:
        if len(current) + len(piece) + 1 > WIDTH and current.strip():
            lines.append(current.rstrip())
            current = " " * 8
        current += piece + " "
    lines.append(current.rstrip() + ";")
    return "templ", lines


def description(t):
    T = t.name
    if t.kind == "vector" and t.family == "bool":
        return [f"// {T}: {t.n} boolean lanes {', '.join(t.fields)} (one byte each, in this order), the mask that the",
                "// lane-wise comparisons of the vectors give. Lane-wise logic operators, swizzles, an indexer,",
                "// equality, a hash code and a text form."]
    rules = f"{t.ns}.h"
    if t.kind == "vector":
        ops = {"int": "wrapping arithmetic, bit, shift and comparison operators",
               "uint": "wrapping arithmetic, bit and shift operators, unsigned division and comparisons",
               "float": "SoftFloat arithmetic and comparison operators"}[t.family]
        text = (f"{T}: {t.n} {t.fam['what']} lanes {', '.join(t.fields)} (in this order, nothing between them). "
                f"Lane-wise {ops} (comparisons give the boolean mask), conversions from the other families, "
                f"swizzles, an indexer, equality, a hash code and text forms. Nothing but the untyped Equals fails; "
                f"the lane rules are those of {rules}, the conversions those of LaneConversions.h.")
        return comment("", text)
    cols = ", ".join(parts_of(t))
    text = (f"{T}: {article(t.fam['what'])} {t.fam['what']} matrix of {t.rows} rows and {t.columns} columns, stored by columns {cols} of "
            f"{t.column()}: element (row i, column j) is lane i of column j. Element constructors take the elements "
            "row by row and the text lists them row by row; storage, equality and the hash go column by column. "
            "Every operator works element by element")
    if t.family == "bool":
        text += "."
    else:
        text += (f", `*` included (it is not the matrix product), with the lane rules of {rules}; comparisons give "
                 "the boolean matrix of the same shape.")
    return comment("", text)


def forward_declarations(t, names):
    out = []
    extra = list(t.extend.get("declare", []))
    if names or extra:
        out.append("// The related types are only declared here: their headers include this one, and the members")
        out.append("// that need their definitions are defined after the includes at the end.")
        for s in names + extra:
            out.append(f"struct {s};")
        out.append("")
    return out


def conversion_constructors(t, types):
    """The one-argument constructors from the other scalars and same-shape types: the ones defined in the
    struct, and the declarations and out-of-line definitions of those whose source is only declared there."""
    ind = "    "
    inside, outside = [], []
    vector = t.kind == "vector"
    last_note = None
    for key, family, shaped, kind in t.conversion_sources():
        source = t.same_shape(family) if shaped else SCALAR_KEY[family]
        param = f"{t.same_shape(family)} v" if shaped else f"{FAMILIES[family]['param']} v"
        explicit = "" if kind == "implicit" else "explicit "
        rule = CONVERT[(t.family, family)]
        note = CONVERSION_COMMENTS[(t.family, family)]
        if family == "float" and not shaped and t.softfloat_rule == "signed":
            rule, note = SIGNED_RULE_FROM_REAL, SIGNED_RULE_COMMENT
        if kind == "constructor":
            note += f" A constructor only: {t.name} has no conversion from {source}."
        if family == "bool" and shaped:
            note = None  # the boolean scalar's comment above covers the mask
        if vector:
            if shaped:
                source_fields = types[t.same_shape(family)].fields
                inits = [f"{f}({rule}(v.{s}))" for f, s in zip(t.fields, source_fields)]
            else:
                inits = [f"{f}({rule}(v))" for f in t.fields]
        else:
            if shaped:
                inits = [f"{c}(v.{c})" for c in parts_of(t)]
            elif rule == SIGNED_RULE_FROM_REAL:
                inits = [f"{c}({rule}(v))" for c in parts_of(t)]
            else:
                inits = [f"{c}(v)" for c in parts_of(t)]
        if note is not None and note != last_note:
            inside += comment(ind, note)
        last_note = note
        if shaped and family != "bool":
            inside.append(f"{ind}constexpr {explicit}{t.name}({param}) noexcept;")
            outside += constructor("", f"constexpr {t.name}::{t.name}", [param], inits)
        else:
            inside += constructor(ind, f"constexpr {explicit}{t.name}", [param], inits)
    return inside, outside


# --- vectors -------------------------------------------------------------------------------------------------

def gen_vector(t, types):
    T, S, P = t.name, t.scalar, t.param
    F = t.fields
    siblings = [t.sibling(n) for n in (2, 3, 4) if t.sibling(n) != T]
    related = siblings + t.foreign()
    ind = "    "
    out = banner(t) + ["#pragma once"] + description(t) + [""] + includes(t, types) + [""]
    out.append("namespace Pellum::Mathematics {")
    out.append("")
    out += forward_declarations(t, related)
    out.append(f"struct {T} {{")
    for f in F:
        out.append(f"{ind}{S} {f}{t.fam['init']};")
    if t.statics:
        out.append("")
        for s in t.statics:
            out.append(f"{ind}static const {T} {s};")
    out.append("")
    out.append(f"{ind}// --- construction ---")
    out.append(f"{ind}constexpr {T}() noexcept = default;")
    out += constructor(ind, f"constexpr {T}", [f"{P} {l}" for l in t.letters],
                       [f"{f}({l})" for f, l in zip(F, t.letters)])
    for parts in t.splits:
        out.append(f"{ind}constexpr {T}({split_params(t, parts)}) noexcept;")
    out.append(f"{ind}// Every lane v; also the implicit conversion from the scalar.")
    out += constructor(ind, f"constexpr {T}", [f"{P} v"], [f"{f}(v)" for f in F])
    inside, outside = conversion_constructors(t, types)
    out += inside
    out.append("")
    out += operators(t)
    out.append(f"{ind}// --- swizzles: `v.zx()` reads (z, x); `v.zx(value)` writes z = value.x, x = value.y ---")
    for name, _ in swizzle_names(t.n):
        out.append(f"{ind}constexpr {t.sibling(len(name))} {name}() const noexcept;")
    for name, writable in swizzle_names(t.n):
        if writable:
            out.append(f"{ind}constexpr void {name}({t.sibling(len(name))} value) noexcept;")
    out.append("")
    out += indexer(t)
    out += equality_hash_text_declarations(t)
    out += debugger_proxy(t)
    out += extension_members(t)
    out.append("};")
    out.append("")
    out += statics_and_hash(t, types)
    out.append("}  // namespace Pellum::Mathematics")
    out.append("")
    for s in related:
        out.append(f"#include {header_of(types, s)}")
    out.append("")
    out.append("namespace Pellum::Mathematics {")
    out.append("")
    for parts in t.splits:
        inits = []
        for p in parts:
            if len(p) == 1:
                inits.append(f"{field_of(types, T, p)}({p})")
            else:
                source = t.sibling(len(p))
                inits += [f"{field_of(types, T, letter)}({p}.{field_of(types, source, LETTERS[k])})"
                          for k, letter in enumerate(p)]
        out += constructor("", f"constexpr {T}::{T}", [split_params(t, parts)], inits)
    out += outside
    out.append("")
    for name, _ in swizzle_names(t.n):
        R = t.sibling(len(name))
        lanes = ", ".join(field_of(types, T, letter) for letter in name)
        out.append(f"constexpr {R} {T}::{name}() const noexcept {{ return {R}({lanes}); }}")
    out.append("")
    for name, writable in swizzle_names(t.n):
        if not writable:
            continue
        R = t.sibling(len(name))
        stores = " ".join(f"{field_of(types, T, letter)} = value.{field_of(types, R, LETTERS[k])};"
                          for k, letter in enumerate(name))
        out.append(f"constexpr void {T}::{name}({R} value) noexcept {{ {stores} }}")
    out.append("")
    out += hash_code_and_text(t, types)
    out.append("}  // namespace Pellum::Mathematics")
    out += extension_definitions(t)
    return out


def debugger_proxy(t):
    """The view of a vector that a debugger shows: public lane fields, always lower case, copied from a value."""
    ind = "    "
    out = ["", f"{ind}// --- the debugger's view: a copy of the lanes taken when it is made ---",
           f"{ind}struct DebuggerProxy {{"]
    for letter in t.letters:
        out.append(f"{ind}    {t.scalar} {letter}{t.fam['init']};")
    out += constructor(ind + "    ", "constexpr explicit DebuggerProxy", [f"{t.name} v"],
                       [f"{letter}(v.{f})" for letter, f in zip(t.letters, t.fields)])
    out.append(f"{ind}}};")
    return out


def split_params(t, parts):
    return ", ".join(f"{t.param} {p}" if len(p) == 1 else f"{t.sibling(len(p))} {p}" for p in parts)


def extension_definitions(t):
    header = t.extend.get("definitions")
    if header is None:
        return []
    return ["", "// Hand-written members.", f"#include <Pellum/Mathematics/{header}>"]


# --- matrices ------------------------------------------------------------------------------------------------

def gen_matrix(t, types):
    T, P = t.name, t.param
    V = t.column()
    cols = parts_of(t)
    related = t.foreign()
    ind = "    "
    out = banner(t) + ["#pragma once"] + description(t) + [""] + includes(t, types) + [""]
    out.append("namespace Pellum::Mathematics {")
    out.append("")
    out += forward_declarations(t, related)
    out.append(f"struct {T} {{")
    for c in cols:
        out.append(f"{ind}{V} {c};")
    if t.statics:
        out.append("")
        for s in t.statics:
            out.append(f"{ind}static const {T} {s};")
    out.append("")
    out.append(f"{ind}// --- construction ---")
    out.append(f"{ind}constexpr {T}() noexcept = default;")
    out += constructor(ind, f"constexpr {T}", [f"{V} {c}" for c in cols], [f"{c}({c})" for c in cols])
    out.append(f"{ind}// Elements row by row: m<i><j> goes to lane i of column j.")
    elems = [f"m{i}{j}" for i in range(t.rows) for j in range(t.columns)]
    out += constructor(ind, f"constexpr {T}", [f"{P} {m}" for m in elems],
                       [f"c{j}({', '.join(f'm{i}{j}' for i in range(t.rows))})" for j in range(t.columns)])
    out.append(f"{ind}// Every element v; also the implicit conversion from the scalar.")
    out += constructor(ind, f"constexpr {T}", [f"{P} v"], [f"{c}(v)" for c in cols])
    inside, outside = conversion_constructors(t, types)
    out += inside
    out.append("")
    out += operators(t)
    out += indexer(t)
    out += equality_hash_text_declarations(t)
    out += extension_members(t)
    out.append("};")
    out.append("")
    out += statics_and_hash(t, types)
    out += hash_code_and_text(t, types)
    out.append("}  // namespace Pellum::Mathematics")
    if related:
        out.append("")
        for s in related:
            out.append(f"#include {header_of(types, s)}")
        out.append("")
        out.append("namespace Pellum::Mathematics {")
        out.append("")
        out += outside
        out.append("")
        out.append("}  // namespace Pellum::Mathematics")
    out += extension_definitions(t)
    return out


# --- the Math members that repeat per type -------------------------------------------------------------------

def aggregate_header(types, description_lines, extra_includes=()):
    out = banner_of("*.json") + ["#pragma once"]
    out += description_lines
    out.append("")
    out += [f"#include {header_of(types, name)}" for name in types]
    out += [f"#include <Pellum/Mathematics/{h}.h>" for h in extra_includes]
    out += ["", "#include <cstdint>", "", "namespace Pellum::Mathematics::Math {", ""]
    return out


def qualified(name):
    """A type named inside namespace Math, where the shortcuts of the same names would hide it."""
    return f"Mathematics::{name}"


def row_elements(t, types, i):
    """(element index, field path) of row i (a vector: lane i alone), columns in order."""
    order = memory_order(t, types)
    if t.kind == "vector":
        return [(i, order[i])]
    return [(j * t.rows + i, order[j * t.rows + i]) for j in range(t.columns)]


def gen_hash_wide(types):
    out = aggregate_header(types, [
        "// Math::HashWide of every boolean, integer and real vector and matrix: one 32-bit hash per row (per lane",
        "// for a vector), from the element bits with wrapping unsigned multiplications and additions only. Lane i",
        "// of an integer or real result is the shared base plus K(e) * bits(e) over row i's elements; lane i of a",
        "// boolean result is row i's base plus the delta of every true element of row i.",
    ])
    for t in types.values():
        rows = t.n if t.kind == "vector" else t.rows
        R = qualified(vector_name("uint", rows))
        table = "d" if t.family == "bool" else "k"
        out.append(f"constexpr {R} HashWide({qualified(t.name)} v) noexcept {{")
        lanes = []
        for i in range(rows):
            elements = row_elements(t, types, i)
            first = f"    constexpr uint32_t {table}{i}[] = {{"
            out += fill(first, [hexu(t.wide_terms[e]) for e, _ in elements], ", ", "};", " " * len(first))
            base = t.wide_base[i] if t.family == "bool" else t.wide_base
            lanes.append(f"{t.ns}::Hash({hexu(base)}, {table}{i}, {{{', '.join(f'v.{f}' for _, f in elements)}}})")
        out += fill(f"    return {R}(", lanes, ", ", ");", " " * 8)
        out.append("}")
        out.append("")
    out.append("}  // namespace Pellum::Mathematics::Math")
    return out


def shortcut(out, t, params, args):
    T = qualified(t.name)
    signature = fill(f"constexpr {T} {t.unit}(", params, ", ", ") noexcept {", " " * 4)
    body = fill(f"    return {T}(", args, ", ", ");", " " * 8)
    if len(signature) == 1 and len(body) == 1 and len(signature[0]) + len(body[0]) - 3 <= WIDTH:
        out.append(f"{signature[0]} {body[0].strip()} }}")
    else:
        out += signature + body + ["}"]


def gen_shortcuts(types):
    out = aggregate_header(types, [
        "// The construction and conversion shortcuts of Math: for every vector and matrix type a set of functions",
        "// bearing its name (with a lower-case x: Math::Float3x3 builds a Float3X3) that return exactly what the",
        "// type's constructor with the same arguments returns.",
    ])
    for t in types.values():
        P = t.param
        if t.kind == "vector":
            shortcut(out, t, [f"{P} {l}" for l in t.letters], list(t.letters))
            for parts in t.splits:
                params = [f"{P} {p}" if len(p) == 1 else f"{qualified(t.sibling(len(p)))} {p}" for p in parts]
                shortcut(out, t, params, list(parts))
            shortcut(out, t, [f"{qualified(t.name)} {t.letters}"], [t.letters])
        else:
            cols = parts_of(t)
            shortcut(out, t, [f"{qualified(t.column())} {c}" for c in cols], cols)
            elems = [f"m{i}{j}" for i in range(t.rows) for j in range(t.columns)]
            shortcut(out, t, [f"{P} {m}" for m in elems], elems)
        shortcut(out, t, [f"{P} v"], ["v"])
        for key, family, shaped, kind in t.conversion_sources():
            source = t.same_shape(family)
            if shaped and t.name == "Float3x4" and source == "UInt3x4":
                continue  # the one conversion that has a constructor but no shortcut
            param = f"{qualified(source)} v" if shaped else f"{FAMILIES[family]['param']} v"
            shortcut(out, t, [param], ["v"])
        out.append("")
    out.append("}  // namespace Pellum::Mathematics::Math")
    return out


def gen_transposes(types):
    out = aggregate_header(types, [
        "// Math::Transpose of every boolean, integer and real matrix: lane j of result column i is lane i of",
        "// column j, every element copied bit for bit. A Float3x4 has none (a Float4x3 transposes to a Float3x4",
        "// with no way back).",
    ])
    for t in types.values():
        if t.kind != "matrix" or t.name == "Float3x4":
            continue
        R = qualified(matrix_name(t.family, t.columns, t.rows))
        col_fields = types[t.column()].fields
        elements = [f"v.c{r}.{col_fields[c]}" for r in range(t.columns) for c in range(t.rows)]
        out.append(f"constexpr {R} Transpose({qualified(t.name)} v) noexcept {{")
        out += fill(f"    return {R}(", elements, ", ", ");", " " * 8)
        out.append("}")
    out.append("")
    out.append("}  // namespace Pellum::Mathematics::Math")
    return out


# --- swizzle cases for the test ------------------------------------------------------------------------------

def gen_swizzle_cases(types):
    out = banner_of("*.json") + [
        "// Every swizzle getter of every vector type: SWIZZLE_CASE(type, name, result type). The swizzle test",
        "// defines SWIZZLE_CASE and derives the expected lanes, and whether a setter must exist, from the name.",
    ]
    for t in types.values():
        if t.kind != "vector":
            continue
        for name, _ in swizzle_names(t.n):
            out.append(f"SWIZZLE_CASE({t.name}, {name}, {t.sibling(len(name))})")
    return out


# --- driver --------------------------------------------------------------------------------------------------

def collapse_blank_lines(lines):
    """The lines with every run of blank lines cut to one (sections that came out empty leave no gap)."""
    out = []
    for line in lines:
        if line == "" and out and out[-1] == "":
            continue
        out.append(line)
    return out


def article(name):
    if name.startswith("UInt"):  # "a UInt2", read "a you-int"
        return "a"
    return "an" if name[0] in "AEIOUaeiou" else "a"


def generate(root, clang_format):
    """Every generated file: relative path -> text, laid out by clang-format."""
    types = load_types(root)
    files = {}
    for t in types.values():
        lines = gen_vector(t, types) if t.kind == "vector" else gen_matrix(t, types)
        files[f"{INCLUDE_DIR}/{t.unit}.h"] = "\n".join(collapse_blank_lines(lines)) + "\n"
    for unit, lines in (("MathHashWide", gen_hash_wide(types)), ("MathShortcuts", gen_shortcuts(types)),
                        ("MathTranspose", gen_transposes(types))):
        files[f"{INCLUDE_DIR}/{unit}.h"] = "\n".join(collapse_blank_lines(lines)) + "\n"
    files[SWIZZLE_CASES] = "\n".join(gen_swizzle_cases(types)) + "\n"
    # clang-format lays out the code; the comments must fit as written, since it would rewrap a longer one.
    for path, text in files.items():
        for number, line in enumerate(text.splitlines(), 1):
            if len(line) > WIDTH and line.lstrip().startswith("//"):
                raise TableError(f"{path}:{number}: generated comment longer than {WIDTH} columns")
    files = laid_out(files, root, clang_format)
    for path, text in files.items():
        for number, line in enumerate(text.splitlines(), 1):
            if len(line) > WIDTH:
                raise TableError(f"{path}:{number}: generated line longer than {WIDTH} columns")
    return files


# --- layout --------------------------------------------------------------------------------------------------

def find_clang_format(named=None):
    """The clang-format program: the one named (--clang-format, else $CLANG_FORMAT), else clang-format on the
    PATH."""
    named = named or os.environ.get("CLANG_FORMAT")
    program = shutil.which(named) if named else shutil.which("clang-format")
    if program is None:
        what = f"clang-format program {named!r}" if named else "clang-format on the PATH"
        raise TableError(f"no {what}: the generated files are laid out by clang-format with the repository's "
                         f"{STYLE_FILE}; install it (Debian package clang-format, see scripts/install-deps) or "
                         "name it with --clang-format or CLANG_FORMAT")
    return program


def clang_format_version(program):
    result = subprocess.run([program, "--version"], capture_output=True, text=True)
    return result.stdout.strip() or result.stderr.strip()


def laid_out(files, root, program):
    """The files as clang-format lays them out under the repository's style file: one call over a copy in a
    temporary folder that holds that style file at its top."""
    style = os.path.join(root, STYLE_FILE)
    if not os.path.isfile(style):
        raise TableError(f"no {STYLE_FILE} at the repository root {root}")
    with open(style, encoding="utf-8") as f:
        limit = re.search(r"^ColumnLimit:\s*(\d+)\s*$", f.read(), re.MULTILINE)
    if limit is None or int(limit.group(1)) != WIDTH:
        found = limit.group(1) if limit else "none"
        raise TableError(f"{STYLE_FILE}: ColumnLimit {found}, but the generator wraps at WIDTH = {WIDTH}; "
                         "set WIDTH to the style's limit")
    with tempfile.TemporaryDirectory(prefix="gen_types_layout_") as tmp:
        shutil.copyfile(style, os.path.join(tmp, STYLE_FILE))
        write(files, tmp)
        paths = [os.path.join(tmp, rel) for rel in sorted(files)]
        result = subprocess.run([program, "-i", "--style=file", *paths], capture_output=True, text=True)
        if result.returncode != 0:
            raise TableError(f"{program} failed (exit status {result.returncode}): {result.stderr.strip()}")
        out = {}
        for rel in files:
            with open(os.path.join(tmp, rel), encoding="utf-8") as f:
                out[rel] = f.read()
        return out


def write(files, out_root):
    for rel, text in files.items():
        path = os.path.join(out_root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def stale_leftovers(root, files):
    """Headers in the include folder that carry the generator's banner but are no longer generated."""
    folder = os.path.join(root, INCLUDE_DIR)
    leftovers = []
    for entry in sorted(os.listdir(folder)):
        rel = f"{INCLUDE_DIR}/{entry}"
        if rel in files or not entry.endswith(".h"):
            continue
        with open(os.path.join(folder, entry), encoding="utf-8") as f:
            if BANNER_MARK in f.read(400):
                leftovers.append(rel)
    return leftovers


def check(root, clang_format):
    files = generate(root, clang_format)
    stale = []
    with tempfile.TemporaryDirectory(prefix="gen_types_") as tmp:
        write(files, tmp)
        for rel in sorted(files):
            fresh_path = os.path.join(tmp, rel)
            committed_path = os.path.join(root, rel)
            with open(fresh_path, encoding="utf-8") as f:
                fresh = f.read()
            try:
                with open(committed_path, encoding="utf-8") as f:
                    committed = f.read()
            except FileNotFoundError:
                committed = None
            if committed != fresh:
                stale.append(rel)
                if committed is None:
                    print(f"missing: {rel}")
                else:
                    diff = difflib.unified_diff(committed.splitlines(True), fresh.splitlines(True),
                                                fromfile=f"committed/{rel}", tofile=f"generated/{rel}")
                    sys.stdout.writelines(itertools.islice(diff, 60))
    for rel in stale_leftovers(root, files):
        print(f"no longer generated: {rel}")
        stale.append(rel)
    if stale:
        print(f"{len(stale)} generated file(s) are stale; run `python3 {TOOL}`")
        print(f"(laid out by {clang_format}: {clang_format_version(clang_format)})")
        return 1
    print(f"{len(files)} generated files are up to date")
    return 0


def main():
    default_root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=default_root, help="repository root (default: this script's)")
    parser.add_argument("--out", help="write the generated files under this folder instead of the repository")
    parser.add_argument("--check", action="store_true", help="compare a fresh generation with the repository")
    parser.add_argument("--clang-format", dest="clang_format",
                        help="the clang-format program (default: $CLANG_FORMAT, else clang-format on the PATH)")
    args = parser.parse_args()
    try:
        clang_format = find_clang_format(args.clang_format)
        if args.check:
            return check(args.root, clang_format)
        files = generate(args.root, clang_format)
        write(files, args.out or args.root)
    except (TableError, KeyError, ValueError, OSError) as error:
        print(f"gen_types: {error}", file=sys.stderr)
        return 2
    print(f"wrote {len(files)} files under {args.out or args.root}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
