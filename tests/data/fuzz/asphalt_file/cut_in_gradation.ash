
24-0412
Surface course mix SP-12.5
J. Tamsin
3
16-Apr-24
R. Okafor
Harbour Asphalt, Plant 2
12-Apr-24
12-Apr-24
15-Apr-24



Port Ellis County Roads
45 Harbour Street
Port Ellis
||
Route 9 resurfacing, surface course
||
Site engineer; QA file
||
Ignition oven calibration factor from the mix design check of 02-Apr-24.
||
Plant-produced SP-12.5 mix, PG 64-22, sampled from the truck.
||
20
0
100.0
100
100


14
45
96.0
90
100


10
180
80.1
75
90

0.4100
5
260
57.1
50
70
0.3800
0.2170
2.5
170
42.0
35
50
0.7800
0.3276
1.25
120
31.4
25
40
1.5500
0.4867
0.63
105
22.1
18
30
2.9000
0.6409
0.315
95
13.7
10
22
5.4000
0.739