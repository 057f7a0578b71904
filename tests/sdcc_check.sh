#!/bin/sh
# Compiles the generated array texts with SDCC for the 8051 and checks that
# the linker placed both tables in code memory.
set -eu
dump="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work"
"$dump" "$work"

status=0
for table in "$work"/*.c; do
    name=$(basename "$table" .c)
    dir="$work/$name"
    mkdir -p "$dir"
    cat > "$dir/main.c" <<EOC
#include <8051.h>
#include "../$name.c"
void main(void)
{
    unsigned char i;
    for (;;)
        for (i = 0; i < sizeof TableL; ++i) {
            P1 = TableL[i];
            P2 = TableH[i];
        }
}
EOC
    if ! (cd "$dir" && sdcc -mmcs51 -Dcode=__code main.c); then
        echo "FAIL: sdcc rejected $name"
        status=1
        continue
    fi
    for symbol in _TableL _TableH; do
        if grep -Eq "^ *C: +[0-9A-F]+ +$symbol( |$)" "$dir/main.map"; then
            echo "ok: $name $symbol in code memory"
        else
            echo "FAIL: $name $symbol not in code memory"
            grep "$symbol" "$dir/main.map" || true
            status=1
        fi
    done
done
exit $status
