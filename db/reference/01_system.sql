-- Rows the program needs to start: the version marker, the module versions, the options row,
-- the factor groups, the occupational-disease row 99 and the factor dictionary rows of every
-- factor kind with a fixed identifier (identifier, class name, rights key, group).
-- Names of the fixed kinds are the captions of the factor selection lists.

INSERT INTO ADostep (Wersja, Blokada) VALUES ('kelm89', 0);

INSERT INTO AWersjaMod (Modul, Numer) VALUES ('kelmadmin', 1);
INSERT INTO AWersjaMod (Modul, Numer) VALUES ('kelmryz', 2);
INSERT INTO AWersjaMod (Modul, Numer) VALUES ('kelmwyp', 1);
INSERT INTO AWersjaMod (Modul, Numer) VALUES ('kelmbhp', 1);
INSERT INTO AWersjaMod (Modul, Numer) VALUES ('kelmdob', 1);
INSERT INTO AWersjaMod (Modul, Numer) VALUES ('kelmprawa', 1);
INSERT INTO AWersjaMod (Modul, Numer) VALUES ('kelmanal', 1);
INSERT INTO AWersjaMod (Modul, Numer) VALUES ('kelmbadania', 1);
INSERT INTO AWersjaMod (Modul, Numer) VALUES ('kelmobieg', 1);
INSERT INTO AWersjaMod (Modul, Numer) VALUES ('kelmsynch', 1);

-- Password policy on; no document folder (the configured or default one is used).
INSERT INTO OPARAM (PolitykaHasel, PozUfnosc, StopkaOg, TxtTerminAuto, TxtTerminWlasny,
                    ORiskScoreSkutki, ORiskScoreInfo, PathObieg, WydrTytSpraw, KBPODPFRM)
  VALUES (1, '', '', '(-)', '(-)', 0, '', NULL, '', '');

-- Factor groups. Reports select them by name patterns ('fiz%', 'chemiczne', 'pyły', 'uc%',
-- 'biol%'); the factor administration groups 70-150 as physical and 40-80 as onerous.
INSERT INTO DGrupy (ID, NazwaGrupy) VALUES (10, 'chemiczne');
INSERT INTO DGrupy (ID, NazwaGrupy) VALUES (20, 'pyły');
INSERT INTO DGrupy (ID, NazwaGrupy) VALUES (30, 'biologiczne');
INSERT INTO DGrupy (ID, NazwaGrupy) VALUES (40, 'uciążliwe - obciążenie fizyczne');
INSERT INTO DGrupy (ID, NazwaGrupy) VALUES (50, 'uciążliwe - oświetlenie');
INSERT INTO DGrupy (ID, NazwaGrupy) VALUES (60, 'uciążliwe - inne');
INSERT INTO DGrupy (ID, NazwaGrupy) VALUES (70, 'fizyczne - hałas');
INSERT INTO DGrupy (ID, NazwaGrupy) VALUES (80, 'uciążliwe - hałas');
INSERT INTO DGrupy (ID, NazwaGrupy) VALUES (90, 'fizyczne - drgania');
INSERT INTO DGrupy (ID, NazwaGrupy) VALUES (100, 'fizyczne - promieniowanie');
INSERT INTO DGrupy (ID, NazwaGrupy) VALUES (110, 'fizyczne - pole elektromagnetyczne');
INSERT INTO DGrupy (ID, NazwaGrupy) VALUES (120, 'fizyczne - mechaniczne');
INSERT INTO DGrupy (ID, NazwaGrupy) VALUES (130, 'fizyczne - mikroklimat');
INSERT INTO DGrupy (ID, NazwaGrupy) VALUES (140, 'fizyczne - inne (niebezpieczne)');
INSERT INTO DGrupy (ID, NazwaGrupy) VALUES (150, 'fizyczne - inne (szkodliwe)');

-- "No occupational disease found": belongs to both disease lists.
INSERT INTO DChorZaw (ID, Kod, Nazwa) VALUES (99, '-', 'Nie stwierdzono choroby zawodowej');

-- Factor kinds with fixed identifiers.
INSERT INTO DCzynn VALUES (98, 'Zagrożenie wybuchem i pożarem przez czynniki chemiczne', '98', 'TCzynnikChemHCAs', 10, 'PChem', 0, '');
INSERT INTO DCzynn VALUES (4000, 'Zagrożenie wybuchem i pożarem', '4000', 'TCzynnikWybuch', 140, 'PWybPoz', 0, '');
INSERT INTO DCzynn VALUES (5001, 'Prąd elektryczny niskiego napięcia', '5001', 'TCzynnikPradNis', 140, 'PPrad', 0, '');
INSERT INTO DCzynn VALUES (5002, 'Prąd elektryczny wysokiego napięcia', '5002', 'TCzynnikPradWys', 140, 'PPrad', 0, '');
INSERT INTO DCzynn VALUES (10100, 'Drgania miejscowe', '10100', 'TCzynnikDrganiaK', 90, 'PDrgan', 0, '');
INSERT INTO DCzynn VALUES (10200, 'Drgania ogólne', '10200', 'TCzynnikDrganiaO', 90, 'PDrgan', 0, '');
INSERT INTO DCzynn VALUES (10300, 'Oświetlenie - natężenie', '10300', 'TCzynnikOswietlN', 50, 'POswietl', 0, '');
INSERT INTO DCzynn VALUES (10400, 'Oświetlenie - olśnienie', '10400', 'TCzynnikOswietlO', 50, 'POswietl', 0, '');
INSERT INTO DCzynn VALUES (10500, 'Oświetlenie - równomierność', '10500', 'TCzynnikOswietlR', 50, 'POswietl', 0, '');
INSERT INTO DCzynn VALUES (10600, 'Oświetlenie - migotanie i efekty stroboskopowe (tętnienie)', '10600', 'TCzynnikOswietlT', 50, 'POswietl', 0, '');
INSERT INTO DCzynn VALUES (10700, 'Oświetlenie - wskaźnik oddawania barw (rozróżnianie barw)', '10700', 'TCzynnikOswietlB', 50, 'POswietl', 0, '');
INSERT INTO DCzynn VALUES (20001, 'Obciążenie psychiczne', '20001', 'TCzynnikPsych', 60, 'PObcPsych', 0, '');
INSERT INTO DCzynn VALUES (30001, 'Hałas', '30001', 'TCzynnikHalasFiz', 70, 'PHalas', 0, '');
INSERT INTO DCzynn VALUES (30002, 'Hałas infradźwiękowy', '30002', 'TCzynnikHalasInfraFiz', 70, 'PHalas', 0, '');
INSERT INTO DCzynn VALUES (30003, 'Hałas ultradźwiękowy', '30003', 'TCzynnikHalasUltraFiz', 70, 'PHalas', 0, '');
INSERT INTO DCzynn VALUES (30004, 'Hałas uciążliwy', '30004', 'TCzynnikHalasUc', 80, 'PHalas', 0, '');
INSERT INTO DCzynn VALUES (30005, 'Hałas infradźwiękowy uciążliwy', '30005', 'TCzynnikHalasInfraUc', 80, 'PHalas', 0, '');
INSERT INTO DCzynn VALUES (30006, 'Obciążenie statyczne', '30006', 'TCzynnikObcStat', 40, 'PObcStat', 0, '');
INSERT INTO DCzynn VALUES (30007, 'Monotypia', '30007', 'TCzynnikMonotypia', 40, 'PMonotyp', 0, '');
INSERT INTO DCzynn VALUES (40001, 'Pole elektromagnetyczne magnetostatyczne', '40001', 'TCzynnikEMstat', 110, 'PElektrom', 0, '');
INSERT INTO DCzynn VALUES (40002, 'Pole elektromagnetyczne 50 Hz', '40002', 'TCzynnikEM50', 110, 'PElektrom', 0, '');
INSERT INTO DCzynn VALUES (40003, 'Pole elektromagnetyczne 1 - 100 kHz', '40003', 'TCzynnikEM100', 110, 'PElektrom', 0, '');
INSERT INTO DCzynn VALUES (40004, 'Pole elektromagnetyczne 0.1 - 10 MHz', '40004', 'TCzynnikEM10M', 110, 'PElektrom', 0, '');
INSERT INTO DCzynn VALUES (40005, 'Pole elektromagnetyczne 10 - 300 MHz', '40005', 'TCzynnikEM300M', 110, 'PElektrom', 0, '');
INSERT INTO DCzynn VALUES (40006, 'Pole elektromagnetyczne 0.3 - 300 GHz', '40006', 'TCzynnikEM300G', 110, 'PElektrom', 0, '');
INSERT INTO DCzynn VALUES (40010, 'Pole elektromagnetyczne (0 Hz - 300 GHz)', '40010', 'TCzynnikEM0_300G', 110, 'PElektrom', 0, '');
INSERT INTO DCzynn VALUES (50001, 'Mikroklimat gorący', '50001', 'TCzynnikMKlimGrc', 130, 'PMikrokl', 0, '');
INSERT INTO DCzynn VALUES (50002, 'Mikroklimat zimny', '50002', 'TCzynnikMKlimZimny', 130, 'PMikrokl', 0, '');
INSERT INTO DCzynn VALUES (50003, 'Wysiłek fizyczny', '50003', 'TCzynnikWyslFiz', 40, 'PWysFiz', 0, '');
INSERT INTO DCzynn VALUES (50004, 'Promieniowanie podczerwone', '50004', 'TCzynnikPromPodczerw', 100, 'PPromien', 0, '');
INSERT INTO DCzynn VALUES (50005, 'Promieniowanie nadfioletowe', '50005', 'TCzynnikPromNadfiol', 100, 'PPromien', 0, '');
INSERT INTO DCzynn VALUES (50006, 'Promieniowanie laserowe', '50006', 'TCzynnikPromLaser', 100, 'PPromien', 0, '');
INSERT INTO DCzynn VALUES (50007, 'Mikroklimat umiarkowany', '50007', 'TCzynnikMKlimUmiar', 60, 'PMikrokl', 0, '');
INSERT INTO DCzynn VALUES (50008, 'Promieniowanie widzialne', '50008', 'TCzynnikPromWidz', 100, 'PPromien', 0, '');
INSERT INTO DCzynn VALUES (50010, 'Promieniowanie jonizujące', '50010', 'TCzynnikPromJon', 100, 'PPromien', 0, '');

-- Dust kinds of the limit-value lists in force before 2018-08-21.
INSERT INTO DCzynn VALUES (25010, 'Pyły drewna', '25010', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25020, 'Pyły węgla kamiennego i brunatnego', '25020', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25030, 'Pyły sadzy technicznej', '25030', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25040, 'Pyły apatytów i fosforytów', '25040', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25050, 'Pyły cementów portlandzkiego i hutniczego', '25050', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25060, 'Pyły sztucznych włókien mineralnych', '25060', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25070, 'Pyły talku i talku zawierającego włókna mineralne (w tym azbest)', '25070', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25080, 'Pyły organiczne pochodzenia zwierzęcego i roślinnego', '25080', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25090, 'Pyły grafitu', '25090', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25100, 'Pyły zawierające azbest', '25100', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25110, 'Pyły zawierające wolną (krystaliczną) krzemionkę od 2%', '25110', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25120, 'Inne nietrujące pyły przemysłowe - w tym pyły zawierające wolną (krystaliczną) krzemionkę w poniżej 2%', '25120', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25130, 'Pyły krzemionek bezpostaciowych i syntetycznych', '25130', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25140, 'Pyły włókien ceramicznych', '25140', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25150, 'Pyły węglika krzemu niewłóknistego o zawartości wolnej krystalicznej krzemionki poniżej 2%', '25150', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25160, 'Pyły gipsu zawierające wolną krystaliczną krzemionkę poniżej 2% i niezawierające azbestu', '25160', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25170, 'Pyły dolomitu zawierające wolną krystaliczną krzemionkę poniżej 2% i niezawierające azbestu', '25170', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25180, 'Pyły kaolinu zawierające wolną krystaliczną krzemionkę poniżej 2% i niezawierające azbestu', '25180', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25190, 'Pyły ditlenku tytanu zawierające wolną krystaliczną krzemionkę poniżej 2% i niezawierające azbestu', '25190', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25200, 'Pyły sztucznych włókien mineralnych', '25200', 'TCzynnikPyly', 20, 'PPyly', 0, '');

-- Dust kinds of the list in force from 2018-08-21 (four codes are swapped as the lists give them).
INSERT INTO DCzynn VALUES (25210, 'Apatyty i fosforyty', '25210', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25220, 'Azbest (jeden lub więcej rodzajów azbestu wymienionych poniżej: aktynolit, antofilit, chryzotyl, amozyt, krokidolit, tremolit)', '25220', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25230, 'Cement portlandzki', '25230', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25240, 'Ditlenek tytanu', '25240', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25250, 'Grafit naturalny', '25250', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25260, 'Grafit syntetyczny', '25260', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25270, 'Kaolin', '25270', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25280, 'Krzemionka bezpostaciowa i syntetyczna - ziemia okrzemkowa (diatomit) niekalcynowana', '25310', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25290, 'Krzemionka bezpostaciowa i syntetyczna - ziemia okrzemkowa (diatomit) kalcynowana', '25300', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25300, 'Krzemionka bezpostaciowa i syntetyczna - krzemionka bezpostaciowa syntetyczna (strącona i żel)', '25280', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25310, 'Krzemionka bezpostaciowa i syntetyczna - krzemionka stopiona (szkło kwarcowe)', '25290', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25320, 'Ogniotrwałe włókna ceramiczne', '25320', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25330, 'Ogniotrwałe włókna ceramiczne w mieszaninie z innymi sztucznymi włóknami mineralnymi', '25330', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25340, 'Pyły drewna', '25340', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25350, 'Pyły mąki', '25350', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25360, 'Pyły niesklasyfikowane ze względu na toksyczność', '25360', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25370, 'Pyły organiczne pochodzenia zwierzęcego i roślinnego z wyjątkiem pyłów drewna oraz mąki', '25370', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25380, 'Sadza techniczna', '25380', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25390, 'Siarczan(VI) wapnia (gips)', '25390', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25400, 'Sztuczne włókna mineralne z wyjątkiem ogniotrwałych włókien ceramicznych', '25400', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25410, 'Talk', '25410', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25420, 'Węgiel (kamienny i brunatny)', '25420', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25430, 'Węglan magnezu wapnia (dolomit)', '25430', 'TCzynnikPyly', 20, 'PPyly', 0, '');
INSERT INTO DCzynn VALUES (25440, 'Węglik krzemu, niewłóknisty', '25440', 'TCzynnikPyly', 20, 'PPyly', 0, '');

-- The card label of each factor class with measurement cards, written by the user in "Treści
-- etykiet na kartach pomiarowych": until then none, and the printouts keep their own caption of
-- the measured result; "-" keeps a class out of that list.
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikChem');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikChemHCAs');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikPyly');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikBiol');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikDrganiaK');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikDrganiaO');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikOswietlN');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikOswietlO');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikOswietlR');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikOswietlT');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikOswietlB');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikHalasFiz');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikHalasInfraFiz');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikHalasUltraFiz');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikHalasUc');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikHalasInfraUc');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikMKlimGrc');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikMKlimUmiar');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikMKlimZimny');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikObcStat');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikMonotypia');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikWyslFiz');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikPsych');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikEMstat');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikEM50');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikEM100');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikEM10M');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikEM300M');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikEM300G');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikEM0_300G');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikPromJon');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikPromLaser');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikPromNadfiol');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikPromPodczerw');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikPromWidz');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikMech');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikWybuch');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikPradNis');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikPradWys');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikOper');
INSERT INTO OCZYNETYKKP (NAZWAKLASY) VALUES ('TCzynnikKryt');
