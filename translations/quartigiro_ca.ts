<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="it">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Quadrante dell&apos;orologio</source>
        <translation>Esfera del rellotge</translation>
    </message>
    <message>
        <source>Frecce sinistra e destra: porta il sole di numero in numero. Invio o spazio: lascia il sole sul numero. Esc: rimetti il sole al suo posto.</source>
        <translation>Fletxes esquerra i dreta: porta el sol de número en número. Retorn o espai: deixa el sol al número. Esc: torna a posar el sol al seu lloc.</translation>
    </message>
    <message>
        <source>Senso antiorario</source>
        <translation>Sentit antihorari</translation>
    </message>
    <message>
        <source>Senso orario</source>
        <translation>Sentit horari</translation>
    </message>
    <message>
        <source>Giusto: faccina contenta</source>
        <translation>Correcte: cara contenta</translation>
    </message>
    <message>
        <source>Sbagliato: faccina triste</source>
        <translation>Incorrecte: cara trista</translation>
    </message>
    <message>
        <source>Tentativi: %1</source>
        <translation>Intents: %1</translation>
    </message>
    <message>
        <source>Punteggio: %1</source>
        <translation>Punts: %1</translation>
    </message>
    <message>
        <source>Scelta: senso antiorario</source>
        <translation>Tria: sentit antihorari</translation>
    </message>
    <message>
        <source>Scelta: senso orario</source>
        <translation>Tria: sentit horari</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Qt: il server grafico da usare (xcb, wayland, offscreen).</source>
        <translation>Qt: el servidor gràfic que cal fer servir (xcb, wayland, offscreen).</translation>
    </message>
    <message>
        <source>Qt: il display X da aprire.</source>
        <translation>Qt: la pantalla X que cal obrir.</translation>
    </message>
    <message>
        <source>Qt: il plugin del tema del desktop da usare.</source>
        <translation>Qt: el connector del tema de l&apos;escriptori que cal fer servir.</translation>
    </message>
    <message>
        <source>Qt: un plugin di input da caricare.</source>
        <translation>Qt: un connector d&apos;entrada que cal carregar.</translation>
    </message>
    <message>
        <source>Qt: la posizione della finestra sullo schermo.</source>
        <translation>Qt: la posició de la finestra a la pantalla.</translation>
    </message>
    <message>
        <source>Qt: la sessione da ripristinare (indicata da un gestore di sessione).</source>
        <translation>Qt: la sessió que cal restaurar (indicada per un gestor de sessions).</translation>
    </message>
    <message>
        <source>Qt: accettata, ma il gioco usa sempre il proprio stile.</source>
        <translation>Qt: acceptada, però el joc sempre fa servir el seu propi estil.</translation>
    </message>
    <message>
        <source>Qt: accettata, ma la finestra del gioco non viene mai specchiata.</source>
        <translation>Qt: acceptada, però la finestra del joc mai no es capgira.</translation>
    </message>
    <message>
        <source>Un gioco dell&apos;orologio per bambini piccoli: ruotare la lancetta di un quarto di giro.
Le opzioni qui sotto valgono solo per questo avvio; le impostazioni salvate restano come sono.</source>
        <translation>Un joc del rellotge per a infants petits: girar l&apos;agulla un quart de volta.
Les opcions d&apos;aquí sota valen només per a aquest inici; la configuració desada es queda com està.</translation>
    </message>
    <message>
        <source>Occupa tutto lo schermo e tiene il bambino nel gioco; Ctrl+Alt+Q lo chiude.</source>
        <translation>Ocupa tota la pantalla i manté l&apos;infant dins del joc; Ctrl+Alt+Q el tanca.</translation>
    </message>
    <message>
        <source>Gioca senza suoni.</source>
        <translation>Juga sense sons.</translation>
    </message>
    <message>
        <source>Una voce legge le domande e le risposte.</source>
        <translation>Una veu llegeix les preguntes i les respostes.</translation>
    </message>
    <message>
        <source>Porta il sole con due clic: uno lo prende, il successivo lo lascia.</source>
        <translation>Porta el sol amb dos clics: l&apos;un l&apos;agafa, el següent el deixa.</translation>
    </message>
    <message>
        <source>Mostra queste opzioni ed esce.</source>
        <translation>Mostra aquestes opcions i surt.</translation>
    </message>
    <message>
        <source>Mostra la versione ed esce.</source>
        <translation>Mostra la versió i surt.</translation>
    </message>
    <message>
        <source>Lingue: %1</source>
        <translation>Llengües: %1</translation>
    </message>
    <message>
        <source>Argomento inatteso &apos;%1&apos;.</source>
        <translation>Argument inesperat &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1 --help&apos; mostra le opzioni.</source>
        <translation>&apos;%1 --help&apos; mostra les opcions.</translation>
    </message>
    <message>
        <source>nome</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>schermo</source>
        <translation>pantalla</translation>
    </message>
    <message>
        <source>geometria</source>
        <translation>geometria</translation>
    </message>
    <message>
        <source>sessione</source>
        <translation>sessió</translation>
    </message>
    <message>
        <source>Gioca in questa lingua solo per questo avvio (%1; help le elenca).</source>
        <translation>Juga en aquesta llengua només en aquest inici (%1; help les llista).</translation>
    </message>
    <message>
        <source>codice</source>
        <translation>codi</translation>
    </message>
    <message>
        <source>Gioca con i sensori: one, l&apos;evidenziazione avanza da sola e il sensore sceglie; two, il primo sensore la fa avanzare e il secondo sceglie; off, senza sensori.</source>
        <translation>Juga amb polsadors: one, el ressaltat avança sol i el polsador tria; two, el primer polsador el fa avançar i el segon tria; off, sense polsadors.</translation>
    </message>
    <message>
        <source>--switch vuole one, two o off, non &apos;%1&apos;.</source>
        <translation>--switch vol one, two o off, no &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quartigiro - di Quartigiro contributors</source>
        <translation>Quartigiro - dels col·laboradors de Quartigiro</translation>
    </message>
    <message>
        <source>RUOTA LA LANCETTA  DI ...</source>
        <translation>GIRA L&apos;AGULLA ...</translation>
    </message>
    <message>
        <source>° in </source>
        <translation>° en </translation>
    </message>
    <message>
        <source>SENSO
ORARIO</source>
        <translation>SENTIT
HORARI</translation>
    </message>
    <message>
        <source>SENSO
ANTIORARIO</source>
        <translation>SENTIT
ANTIHORARI</translation>
    </message>
    <message>
        <source>GIOCA</source>
        <translation>JUGAR</translation>
    </message>
    <message>
        <source>TENTATIVI</source>
        <translation>INTENTS</translation>
    </message>
    <message>
        <source>PUNTEGGIO</source>
        <translation>PUNTS</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>REINICIAR</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>SORTIR</translation>
    </message>
    <message>
        <source>Clicca sul bottone GIOCA. Compare una lancetta rossa che termina con il sole. In alto a destra compare la consegna: devi sempre ruotare la lancetta di un quarto di giro, dalla posizione di partenza, ma a volte in senso orario, altre volte in senso antiorario. Clicca sul sole e, sempre tenendo premuto il tasto sinistro del mouse, trascinalo  sul numero giusto e quindi rilascia il mouse. Una lancetta verde seguirà il sole, mentre la lancetta rossa resterà al suo posto. Quando  ritieni di essere sul numero giusto rilascia il tasto del mouse. Se  indovini,  acquisti un punto, se  sbagli,  perdi un punto. Per un altro tentativo, premi di nuovo il pulsante GIOCA. Per iniziare un nuovo gioco, premi AGGIORNA, per uscire premi ESCI</source>
        <translation>Fes clic al botó JUGAR. Surt una agulla vermella amb un sol a la punta. A dalt a la dreta veus què has de fer: gira sempre l&apos;agulla un quart de volta des d&apos;on és, unes vegades en sentit horari i unes altres en sentit antihorari. Fes clic al sol, mantén premut el botó esquerre del ratolí i arrossega el sol fins al número correcte. Una agulla verda segueix el sol i l&apos;agulla vermella es queda al seu lloc. Quan creguis que ets al número correcte, deixa anar el botó del ratolí. Si l&apos;encertes, guanyes un punt. Si t&apos;equivoques, perds un punt. Per tornar-ho a provar, prem un altre cop JUGAR. Per començar un joc nou, prem REINICIAR. Per sortir, prem SORTIR.</translation>
    </message>
</context>
<context>
    <name>KioskWindow</name>
    <message>
        <source>Modalità chiosco: il gioco occupa tutto lo schermo.</source>
        <translation>Mode quiosc: el joc ocupa tota la pantalla.</translation>
    </message>
</context>
<context>
    <name>LinkAccessible</name>
    <message>
        <source>Apre il sito nel browser.</source>
        <translation>Obre el lloc web al navegador.</translation>
    </message>
    <message>
        <source>Apri il sito</source>
        <translation>Obre el lloc web</translation>
    </message>
</context>
<context>
    <name>Metadata</name>
    <message>
        <source>Ruota la lancetta di un quarto di giro</source>
        <translation>Gira l&apos;agulla un quart de volta</translation>
    </message>
    <message>
        <source>Quartigiro è un gioco per bambini dai cinque ai sette anni che imparano a leggere l&apos;orologio. Una lancetta rossa indica un numero con un sole: trascina il sole di un quarto di giro, in senso orario o antiorario come dice la figura.</source>
        <translation>Quartigiro és un joc per a infants de cinc a set anys que aprenen a llegir el rellotge. Una agulla vermella assenyala un número amb un sol: arrossega el sol un quart de volta, en sentit horari o antihorari, com diu el dibuix.</translation>
    </message>
    <message>
        <source>Se indovini guadagni un punto e vedi una faccina contenta; se sbagli perdi un punto. Si gioca con il mouse, con un dito sullo schermo o con la tastiera, e un lettore di schermo dice ogni domanda e ogni risposta.</source>
        <translation>Si l&apos;encertes, guanyes un punt i veus una cara contenta; si t&apos;equivoques, perds un punt. S&apos;hi juga amb el ratolí, amb un dit a la pantalla o amb el teclat, i un lector de pantalla diu cada pregunta i cada resposta.</translation>
    </message>
    <message>
        <source>Il gioco non chiede di leggere né di scrivere, non raccoglie dati e non usa la rete. A scuola si prepara una volta per tutti: senza suoni, in modalità chiosco o con il sole portato con due clic.</source>
        <translation>El joc no demana llegir ni escriure, no recull dades i no fa servir la xarxa. A l&apos;escola es prepara una vegada per a tothom: sense sons, en mode quiosc o amb el sol portat amb dos clics.</translation>
    </message>
    <message>
        <source>La lancetta rossa indica l&apos;8 e il sole aspetta di essere girato in senso orario</source>
        <translation>L&apos;agulla vermella assenyala el 8 i el sol espera que el giris en sentit horari</translation>
    </message>
    <message>
        <source>La prima versione. Si gioca con il mouse, con un dito o con la tastiera, anche con un lettore di schermo. Un secondo avvio porta in primo piano la finestra del gioco già aperto.</source>
        <translation>La primera versió. S&apos;hi juga amb el ratolí, amb un dit o amb el teclat, també amb un lector de pantalla. Si tornes a obrir el joc, la finestra del joc que ja és obert passa al davant.</translation>
    </message>
    <message>
        <source>Gioco dell&apos;orologio</source>
        <translation>Joc del rellotge</translation>
    </message>
    <message>
        <source>Ruota la lancetta di un quarto di giro e impara a leggere l&apos;orologio</source>
        <translation>Gira l&apos;agulla un quart de volta i aprèn a llegir el rellotge</translation>
    </message>
    <message>
        <source>orologio;ore;lancetta;quarto;orario;antiorario;bambini;scuola;</source>
        <translation>rellotge;hores;agulla;quart;horari;antihorari;infants;escola;</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Ús: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opcions]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcions:</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opció desconeguda &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opcions desconegudes: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Falta el valor després de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valor inesperat després de &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>ScreenFit</name>
    <message>
        <source>quartigiro: %1=&quot;%2&quot; non è un valore valido; si gioca senza</source>
        <translation>quartigiro: %1=&quot;%2&quot; no és un valor vàlid; el joc continua sense</translation>
    </message>
    <message>
        <source>quartigiro: con %1 la finestra non sta nello schermo; si gioca alla grandezza che ci sta</source>
        <translation>quartigiro: amb %1 la finestra no cap a la pantalla; el joc continua a la mida que hi cap</translation>
    </message>
    <message>
        <source>quartigiro: -qwindowgeometry &quot;%1&quot; non sta nello schermo; si gioca a &quot;%2&quot;</source>
        <translation>quartigiro: -qwindowgeometry &quot;%1&quot; no cap a la pantalla; el joc continua a &quot;%2&quot;</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>quartigiro: %1 non si può leggere; valgono le scelte predefinite</source>
        <translation>quartigiro: no es pot llegir %1; valen les opcions per defecte</translation>
    </message>
    <message>
        <source>quartigiro: %1 non si può scrivere; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: no es pot escriure %1; l&apos;elecció val fins que s&apos;acabi el joc</translation>
    </message>
    <message>
        <source>non è tutto in formato INI; vale solo ciò che si è potuto leggere</source>
        <translation>no tot és en format INI; només val el que s&apos;ha pogut llegir</translation>
    </message>
    <message>
        <source>%1 deve valere true o false; vale la scelta predefinita</source>
        <translation>%1 ha de valer true o false; val l&apos;opció per defecte</translation>
    </message>
    <message>
        <source>quartigiro: %1 non è un file ordinario; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 no és un fitxer normal; valen les opcions per defecte</translation>
    </message>
    <message>
        <source>quartigiro: %1 supera i %2 KB; valgono le scelte predefinite</source>
        <translation>quartigiro: %1 passa de %2 KB; valen les opcions per defecte</translation>
    </message>
    <message>
        <source>quartigiro: né XDG_CONFIG_HOME né HOME indicano una cartella; la scelta vale finché il gioco non finisce</source>
        <translation>quartigiro: ni XDG_CONFIG_HOME ni HOME indiquen una carpeta; l&apos;elecció val fins que s&apos;acabi el joc</translation>
    </message>
    <message>
        <source>%1 deve valere off, one o two; vale la scelta predefinita</source>
        <translation>%1 ha de valer off, one o two; val l&apos;opció per defecte</translation>
    </message>
    <message>
        <source>%1 deve essere un numero di secondi da %2 a %3</source>
        <translation>%1 ha de ser un nombre de segons de %2 a %3</translation>
    </message>
    <message>
        <source>%1; vale la scelta predefinita</source>
        <translation>%1; val l&apos;opció per defecte</translation>
    </message>
    <message>
        <source>%1; vale %2</source>
        <translation>%1; val %2</translation>
    </message>
</context>
<context>
    <name>SettingsMenu</name>
    <message>
        <source>Impostazioni</source>
        <translation>Configuració</translation>
    </message>
    <message>
        <source>Suoni</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Voce</source>
        <translation>Veu</translation>
    </message>
    <message>
        <source>Voce (non disponibile in questa lingua)</source>
        <translation>Veu (no disponible en aquesta llengua)</translation>
    </message>
    <message>
        <source>Porta il sole con due clic</source>
        <translation>Porta el sol amb dos clics</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Llengua</translation>
    </message>
    <message>
        <source>non si può salvare: vale fino all&apos;uscita</source>
        <translation>no es pot desar: val fins que surtis</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Sensori</source>
        <translation>Polsadors</translation>
    </message>
    <message>
        <source>Nessun sensore</source>
        <translation>Cap polsador</translation>
    </message>
    <message>
        <source>Un sensore: la scelta evidenziata avanza da sola</source>
        <translation>Un polsador: el ressaltat avança sol</translation>
    </message>
    <message>
        <source>Due sensori: il primo fa avanzare, il secondo sceglie</source>
        <translation>Dos polsadors: el primer fa avançar, el segon tria</translation>
    </message>
    <message>
        <source>Tempo per ogni scelta</source>
        <translation>Temps per a cada tria</translation>
    </message>
</context>
<context>
    <name>SoundAndVoice</name>
    <message>
        <source>%1: niente suoni (%2)</source>
        <translation>%1: sense sons (%2)</translation>
    </message>
    <message>
        <source>%1: niente voce (%2)</source>
        <translation>%1: sense veu (%2)</translation>
    </message>
</context>
<context>
    <name>SpeechClient</name>
    <message>
        <source>%1: nessun servizio di sintesi vocale (%2); la voce tace</source>
        <translation>%1: cap servei de síntesi de veu (%2); la veu calla</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>sull&apos;%1</source>
        <translation>al número %1</translation>
    </message>
    <message>
        <source>sul %1</source>
        <translation>al número %1</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso orario.</source>
        <translation>El sol és %1. Gira&apos;l un quart de volta en sentit horari.</translation>
    </message>
    <message>
        <source>Il sole è %1. Giralo di un quarto di giro in senso antiorario.</source>
        <translation>El sol és %1. Gira&apos;l un quart de volta en sentit antihorari.</translation>
    </message>
    <message>
        <source>Giusto! Punteggio %1.</source>
        <translation>Correcte! Punts: %1.</translation>
    </message>
    <message>
        <source>Sbagliato. Punteggio %1.</source>
        <translation>Incorrecte. Punts: %1.</translation>
    </message>
    <message>
        <source>Il sole è tornato %1.</source>
        <translation>El sol torna a ser %1.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>%1: il bus di sessione non ha risposto; questa è una partita a sé</source>
        <translation>%1: el bus de sessió no ha respost; aquesta és una partida a part</translation>
    </message>
    <message>
        <source>%1: il gioco già avviato non ha risposto; questa è una partita a sé</source>
        <translation>%1: el joc ja obert no ha respost; aquesta és una partida a part</translation>
    </message>
    <message>
        <source>%1: lingua sconosciuta &apos;%2&apos;; si gioca in italiano</source>
        <extracomment>The game goes on in the language of this translation.</extracomment>
        <translation>%1: llengua desconeguda &apos;%2&apos;; es juga en català</translation>
    </message>
</context>
<context>
    <name>StartUpFailure</name>
    <message>
        <source>(%1 non impostato)</source>
        <translation>(%1 no definit)</translation>
    </message>
    <message>
        <source>su %1 &quot;%2&quot;</source>
        <translation>a %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>un server X11 %1</source>
        <translation>un servidor X11 %1</translation>
    </message>
    <message>
        <source>un compositor Wayland %1</source>
        <translation>un compositor Wayland %1</translation>
    </message>
    <message>
        <source>lo schermo &quot;%1&quot;</source>
        <translation>la pantalla &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1: nessuno schermo disponibile (provati: %2)</source>
        <translation>%1: cap pantalla disponible (provat: %2)</translation>
    </message>
    <message>
        <source>, poi </source>
        <translation>, després </translation>
    </message>
    <message>
        <source>%1: impossibile avviare la grafica (manca il supporto per &quot;%2&quot;)</source>
        <translation>%1: no es pot iniciar la part gràfica (no hi ha suport per a &quot;%2&quot;)</translation>
    </message>
</context>
</TS>
