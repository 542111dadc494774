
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
0.7398
0.16
70
7.5
6
15
12.1800
0.9135
0.08
40
4.0
3
8
29.0000
1.1600

45





||
A
B
C
D
AVG
Spec. MIN.
Spec. MAX.
1198.6
1201.4
1199.2

1199.7


690.2
691.8
690.5

690.8


1201.3
1204.0
1202.1

1202.5


25
25
25

25.0


420
405
430

418.3


3.8
4.1
3.9

3.9


11.8
11.4
12.0

11.7


12.4
11.3
12.6

12.1
8.0

2.2
2.5
2.3

2.3
2.0
4.0
8.8
10.0
9.0

9.3
8.0
16.0
2338
2339
2337

2338


Measured
Specified MINimum
Specified MAXimum
2.650


0.45


1.030


75
75

140
135
145
150


1200.0


70.5
0.25
Calculated
Specified MINimum
Specified MAXimum
1130.7


4.06
3.0
5.0
16.7
14.0

75.7
65.0
75.0
10.79
7.5

5.89


5.56
5.0
6.0
612.4
611.9
112.0
0.100020
1500.0
7350.0
8234.5
2437.0
1130.0
1087.5
SUMMARY INFO
4.06
16.7
75.7
10.79
5.56
2338
2437.0
