# The manual page lists exactly the options --help lists, each with the same
# argument, and reads without a formatter's warning.
#   man_page.sh KELVANE DATA PROBE SAVE_LOOP BUILD_DIR VERSION
source "$(dirname "$0")/../e2e/lib.sh" "$@"
PAGE="$5/packaging/kelvane.6"
[ -f "$PAGE" ] || fail "no manual page at $PAGE"

"$KELVANE" --help | sed -nE 's/^  (--[a-z-]+( [A-Z]+)?)  .*/\1/p' | sort >"$SCRATCH/help"
# Each option is a .TP paragraph's tag: .B \-\-editor or .BI \-\-root " DIR".
sed -n '/^\.TP$/{n;p}' "$PAGE" | grep -E '^\.BI? \\-\\-' |
    sed -E 's/^\.BI? //; s/\\-/-/g; s/"//g; s/ +/ /g' | sort >"$SCRATCH/man"
[ "$(wc -l <"$SCRATCH/help")" -ge 15 ] || fail "--help's options were not found"
diff "$SCRATCH/help" "$SCRATCH/man" || fail "the manual page's options differ from --help's"

groff -man -ww -z "$PAGE" >"$SCRATCH/groff" 2>&1
[ ! -s "$SCRATCH/groff" ] || { cat "$SCRATCH/groff"; fail "the manual page has formatting faults"; }
expect_contains "$PAGE" "Kelvane $6"
echo "PASS"
