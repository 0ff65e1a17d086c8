#!/bin/sh
# Draws the sample document's PNG, JPEG and GIF pictures with ImageMagick and
# the DejaVu fonts (Debian packages imagemagick and fonts-dejavu-core); its
# SVG emblem, images/emblem.svg, is written by hand.
# The pictures are kept in the repository so that building the document needs
# neither: the build packs them with the project's own foliobox-pack. Run this
# script from anywhere to draw them again after a change.
set -eu
cd "$(dirname "$0")"

SANS=DejaVu-Sans
BOLD=DejaVu-Sans-Bold
SERIF=DejaVu-Serif-Bold
# No time stamps in the files, so that drawing again gives the same bytes.
NODATE="-define png:exclude-chunks=date,time +set date:create +set date:modify"

# chapters/window.png: a plan of the main window with numbered callouts.
convert -size 500x340 xc:'#FBFAF5' \
    -fill '#00000022' -stroke none -draw "roundrectangle 16,16 476,330 8,8" \
    -fill white -stroke '#5A6470' -strokewidth 1 -draw "roundrectangle 10,10 470,324 6,6" \
    -fill '#34485C' -stroke none -draw "roundrectangle 11,11 469,38 6,6" \
    -draw "rectangle 11,30 469,38" \
    -fill white -font $BOLD -pointsize 12 -draw "text 24,29 'Foliobox : Welcome to Foliobox'" \
    -fill '#E8555A' -draw "circle 452,24 458,24" \
    -fill '#F3C74B' -draw "circle 434,24 440,24" \
    -fill '#EEF0F2' -draw "rectangle 11,39 469,60" \
    -fill '#222222' -font $SANS -pointsize 12 \
    -draw "text 22,54 'File'" -draw "text 60,54 'Navigate'" -draw "text 128,54 'Help'" \
    -fill '#F6F7F8' -draw "rectangle 11,61 469,98" \
    -fill '#C9CED4' -draw "line 11,98 469,98" -draw "line 11,60 469,60" \
    -fill white -stroke '#9AA3AD' \
    -draw "rectangle 20,66 46,92" \
    -draw "rectangle 64,66 90,92" -draw "rectangle 96,66 122,92" -draw "rectangle 128,66 154,92" \
    -draw "rectangle 172,66 198,92" -draw "rectangle 204,66 230,92" \
    -stroke '#C9CED4' -draw "line 55,66 55,92" -draw "line 163,66 163,92" \
    -stroke '#C8323A' -strokewidth 3 -draw "line 26,72 40,86" -draw "line 40,72 26,86" \
    -stroke none -fill '#7A8794' -draw "polygon 77,70 68,79 86,79" \
    -fill '#E08A2E' -draw "rectangle 70,79 84,88" \
    -fill '#222222' -draw "polygon 100,79 110,71 110,87" -draw "rectangle 109,76 118,82" \
    -draw "polygon 150,79 140,71 140,87" -draw "rectangle 132,76 141,82" \
    -fill '#E08A2E' -font $BOLD -pointsize 20 -draw "text 179,87 '?'" \
    -fill '#2E9A48' -draw "text 210,86 'a'" \
    -fill white -draw "rectangle 11,99 469,298" \
    -fill '#34485C' -draw "rectangle 51,123 290,137" \
    -fill '#C4CAD0' \
    -draw "rectangle 51,152 430,157" -draw "rectangle 51,166 410,171" \
    -draw "rectangle 51,180 424,185" -draw "rectangle 51,194 300,199" \
    -fill '#1B5E9E' -draw "rectangle 51,214 160,219" \
    -fill '#C4CAD0' -draw "rectangle 168,214 428,219" \
    -draw "rectangle 51,228 380,233" -draw "rectangle 51,242 416,247" \
    -draw "rectangle 51,256 220,261" \
    -stroke '#E0A030' -strokewidth 1 -fill none -draw "rectangle 15,103 465,294" \
    -stroke none -fill '#EEF0F2' -draw "rectangle 11,299 469,323" \
    -fill '#C9CED4' -draw "line 11,299 469,299" \
    -fill '#222222' -font $SANS -pointsize 12 -draw "text 20,316 'Done'" \
    -fill '#E0A030' \
    -draw "circle 300,50 310,50" -draw "circle 270,79 280,79" \
    -draw "circle 440,130 450,130" -draw "circle 300,311 310,311" \
    -fill white -font $BOLD -pointsize 13 \
    -draw "text 296,55 '1'" -draw "text 266,84 '2'" \
    -draw "text 436,135 '3'" -draw "text 296,316 '4'" \
    -alpha off -depth 8 -strip $NODATE chapters/window.png

# images/cover.jpg: the home page's banner, an open book on a wooden desk.
convert -size 800x200 gradient:'#5B3A22'-'#2E1C10' \
    \( -size 800x200 xc: -seed 7 +noise Random -colorspace Gray -blur 0x1 \
       -motion-blur 0x40+0 -level 40%,60% \) -compose softlight -composite \
    -gravity center -crop 720x200+0+0 +repage -gravity northwest \
    -fill '#00000055' -stroke none -draw "ellipse 480,172 210,18 0,360" \
    -fill '#F4EEDC' -draw "polygon 280,60 475,48 475,168 280,178" \
    -fill '#FBF7EA' -draw "polygon 485,48 680,60 680,178 485,168" \
    -fill '#D9CFB4' -draw "polygon 475,48 485,48 485,168 475,168" \
    -fill '#8C7A5C' -draw "polygon 276,178 475,168 485,168 684,178 684,184 485,174 475,174 276,184" \
    -stroke '#B8AE96' -strokewidth 2 \
    -draw "line 300,76 456,68" -draw "line 300,90 456,82" -draw "line 300,104 450,96" \
    -draw "line 300,118 456,110" -draw "line 300,132 440,124" -draw "line 300,146 456,138" \
    -draw "line 504,68 660,76" -draw "line 504,82 660,90" -draw "line 504,96 652,104" \
    -draw "line 504,110 660,118" -draw "line 504,124 640,132" \
    -stroke '#1B5E9E' -draw "line 504,138 590,142" \
    -stroke none -blur 0x0.6 \
    -fill '#F3C74B' -font $SERIF -pointsize 36 -draw "text 28,40 'Foliobox'" \
    -fill '#F4EEDC' -font $SANS -pointsize 15 -draw "text 30,86 'A reading frame'" \
    -draw "text 30,106 'for one document'" \
    -strip -interlace none -sampling-factor 2x2 -quality 85 images/cover.jpg

# images/pages.gif: an animated book whose right-hand page turns over.
# page_lines X LIFT: drawing primitives for three lines of text on the
# turning page, whose free edge stands at X with its top raised by LIFT.
page_lines() {
    for t in 24 45 66; do
        ys=$(( 28 + t * 58 / 100 )); ye=$(( 22 - $2 + t * 60 / 100 ))
        x1=$(( 80 + ($1 - 80) * 14 / 100 )); x2=$(( 80 + ($1 - 80) * 86 / 100 ))
        y1=$(( ys + (ye - ys) * 14 / 100 )); y2=$(( ys + (ye - ys) * 86 / 100 ))
        printf 'line %d,%d %d,%d ' $x1 $y1 $x2 $y2
    done
}
frames=""
tmp=$(mktemp -d)
i=0
for x in 150 122 94 80 66 38 10; do
    f=$tmp/page-$i.gif
    # The turning page runs from the spine (80) to x; its top edge lifts in the middle.
    lift=$(( 80 - x )); [ $lift -lt 0 ] && lift=$(( -lift ))
    lift=$(( (70 - lift) / 5 ))
    convert -size 160x100 xc:'#FBFAF5' \
        -fill '#D6DCE2' -stroke none -draw "ellipse 80,88 74,8 0,360" \
        -fill '#34485C' -draw "polygon 8,82 80,86 152,82 152,88 80,92 8,88" \
        -fill '#F4EEDC' -stroke '#8C7A5C' -strokewidth 1 \
        -draw "polygon 10,22 80,28 80,86 10,82" -draw "polygon 80,28 150,22 150,82 80,86" \
        -stroke '#C4BBA4' -draw "line 20,38 70,42" -draw "line 20,50 70,54" -draw "line 20,62 70,66" \
        -draw "line 90,42 140,38" -draw "line 90,54 140,50" -draw "line 90,66 140,62" \
        -fill '#FBF7EA' -stroke '#8C7A5C' \
        -draw "polygon 80,28 $x,$(( 22 - lift )) $x,$(( 82 - lift )) 80,86" \
        -stroke '#C4BBA4' -draw "$(page_lines $x $lift)" \
        +dither -colors 16 "$f"
    frames="$frames $f"
    i=$(( i + 1 ))
done
# The last frame, the page turned over, is held longer before the loop starts again.
convert -delay 18 $frames -delay 120 "$tmp/page-6.gif" -loop 0 images/pages.gif
rm -r "$tmp"
